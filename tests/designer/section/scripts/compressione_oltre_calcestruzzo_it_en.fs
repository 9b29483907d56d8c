# A compression that the concrete under the plate cannot carry with the moment beside it, in each
# language under its regional settings: the four M24 rods of compressione_senza_tirafondi_it_en.fs,
# N = -900 kN. The rods carry no compression, so the plate resists with its concrete and whatever
# rod the moment pulls. Worked out on its own, the resisting moment along the diagonal at N = 900
# kN: the compressed corner at 0.0035 and the plane falling by 8.3813e-6 per mm along the diagonal,
# every rod still compressed, M1 = M2 = 9.68 kNm (the concrete alone: 11.333 x 90 000 = 1020 kN
# carries no moment). At 9.5 kNm the rods carry nothing and the group is told to be in compression;
# at 40 kNm no state of equilibrium exists and nothing is verified (a rod that propped the plate
# took -161.97 kN there and the design was verified).
include parts/rods_4xM24_it_en.fsi
set Ancoraggi1.Text55 -900
set Ancoraggi1.Text3 9.5
set Ancoraggi1.Text4 9.5
click Ancoraggi3.Command1
expect-started elaboratore
it: expect Ancoraggi1.Label35 Attenzione! Ancoranti in compressione
en: expect Ancoraggi1.Label35 Caution! Compressed anchorages
expect Soll.Text14 {0.00}
expect Soll.Text1 {0.00}
expect Soll.Text4 {0.00}
expect Soll.Text2 {0.00}
set Ancoraggi1.Text3 40
set Ancoraggi1.Text4 40
answer msgbox ok
click Ancoraggi3.Command1
expect-started elaboratore
expect-nofile cur.out
it: expect-msgbox Per questo carico la sezione della piastra non ha uno stato di equilibrio entro i limiti di deformazione del calcestruzzo e dell'acciaio degli ancoranti: il carico supera quanto la piastra e i suoi ancoranti possono portare. Usare una piastra più grande, più ancoranti o ancoranti di diametro maggiore, oppure ridurre il carico. Nessun risultato.
en: expect-msgbox The base-plate section has no state of equilibrium for this load within the strain limits of the concrete and of the anchor steel: the load exceeds what the plate and its anchors can carry. Use a larger plate, more or larger anchors, or a smaller load. No results.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect-ended False
expect Ancoraggi3.Text13 
