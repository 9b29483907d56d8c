# Threaded rods in each language under its regional settings: a new product drops the diameter
# chosen for the old one and the limits that came with it, so the new product's depth is held to its
# own limits only.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
it: choose Ancoraggi1.Combo3 CLS Non Fessurato
en: choose Ancoraggi1.Combo3 Non-Cracked Concrete
it: choose Ancoraggi1.Combo7 Rotopercussione
en: choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor ZR LS
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 27
expect Ancoraggi1.Text7 {108.00}
expect Ancoraggi1.Text8 {540.00}
set Ancoraggi1.Text10 500
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 {564.00}
# The epoxy in a hammer-drilled hole goes up to 324 mm at M27, not 540.
choose Ancoraggi1.Combo5 Tenacor RX 720
# The emptied diameter list says what it waits for: the hole condition, then the steel.
it: expect Ancoraggi1.Combo1 Scegliere cond. foro
en: expect Ancoraggi1.Combo1 Choose hole first
expect Ancoraggi1.Combo1.ListIndex 0
it: expect Ancoraggi1.Combo1.List Scegliere cond. foro
en: expect Ancoraggi1.Combo1.List Choose hole first
expect Ancoraggi1.Combo10.ListIndex 0
expect Ancoraggi1.Combo12.ListIndex 0
expect Ancoraggi1.Text7
expect Ancoraggi1.Text8
expect Ancoraggi1.Text34
expect Ancoraggi1.Text39
expect Ancoraggi1.Text40
expect Ancoraggi1.Text10 500
expect Ancoraggi1.Text10.Locked False
# No limits and no diameter: the depth is not held to anything, nor is a thickness written.
leave Ancoraggi1.Text10
expect Ancoraggi1.Text10 500
expect Ancoraggi1.Text34
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: expect Ancoraggi1.Combo1.List Scegliere l'acciaio
en: expect Ancoraggi1.Combo1.List Choose steel first
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
it: expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24 | 27 | 30
en: expect Ancoraggi1.Combo1.List Choose from the list | 8 | 10 | 12 | 16 | 20 | 24 | 27 | 30
choose Ancoraggi1.Combo1 27
expect Ancoraggi1.Text7 {108.00}
expect Ancoraggi1.Text8 {324.00}
expect Ancoraggi1.Text39 {135.00}
expect Ancoraggi1.Text40 {135.00}
answer msgbox ok
leave Ancoraggi1.Text10
it: expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,max = 324,00 mm: la casella ora contiene 324)
en: expect-msgbox Anchorage depth is out of range (h_ef,max = 324.00 mm: the box now holds 324)
expect Ancoraggi1.Text10 324
expect Ancoraggi1.Text34 {388.00}
# From the polyester product: its locked depth and fixed thickness go with it.
choose Ancoraggi1.Combo5 Tenacor GM LS
choose Ancoraggi1.Combo1 8
expect Ancoraggi1.Text10 {80.00}
expect Ancoraggi1.Text10.Locked True
expect Ancoraggi1.Text34 {110.00}
choose Ancoraggi1.Combo5 Tenacor RX 720
it: expect Ancoraggi1.Combo1.List Scegliere cond. foro
en: expect Ancoraggi1.Combo1.List Choose hole first
expect Ancoraggi1.Text7
expect Ancoraggi1.Text8
expect Ancoraggi1.Text10
expect Ancoraggi1.Text10.Locked False
expect Ancoraggi1.Text10.BackColor &H80000005&
expect Ancoraggi1.Text34
expect Ancoraggi1.Text39
expect Ancoraggi1.Text40
set Ancoraggi1.Text10 100
it: choose Ancoraggi1.Combo10 Foro immerso
en: choose Ancoraggi1.Combo10 Flooded bore hole
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 8
expect Ancoraggi1.Text8 {96.00}
answer msgbox ok
leave Ancoraggi1.Text10
it: expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,max = 96,00 mm: la casella ora contiene 96)
en: expect-msgbox Anchorage depth is out of range (h_ef,max = 96.00 mm: the box now holds 96)
expect Ancoraggi1.Text10 96
expect Ancoraggi1.Text34 {126.00}
