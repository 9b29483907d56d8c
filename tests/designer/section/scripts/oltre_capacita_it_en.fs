# A moment beyond what the plate and its rods can carry, in either language: N = 10 kN of tension
# with M1 = 40 kNm. Each row of two M16 rods of class 4.6 carries at most 2 x 157 x 400 N = 125.6
# kN; the rows stand 225 and 75 mm from the far edge, so about that edge the rods resist at most
# 125.6 x (0.225 + 0.075) = 37.68 kNm (the concrete's compression only lowers it), less than the
# load's M1 + N x 0.15 = 41.5 kNm. The solver finds no state of equilibrium and the user is told
# what can change; no result.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 10
set Ancoraggi1.Text3 40
answer msgbox ok
click Ancoraggi3.Command1
expect-started elaboratore
expect-nofile cur.out
it: expect-msgbox Per questo carico la sezione della piastra non ha uno stato di equilibrio entro i limiti di deformazione del calcestruzzo e dell'acciaio degli ancoranti: il carico supera quanto la piastra e i suoi ancoranti possono portare. Usare una piastra più grande, più ancoranti o ancoranti di diametro maggiore, oppure ridurre il carico. Nessun risultato.
en: expect-msgbox The base-plate section has no state of equilibrium for this load within the strain limits of the concrete and of the anchor steel: the load exceeds what the plate and its anchors can carry. Use a larger plate, more or larger anchors, or a smaller load. No results.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect-ended False
expect Ancoraggi1.Text3 40
