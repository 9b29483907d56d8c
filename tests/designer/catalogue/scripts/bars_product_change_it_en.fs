# Bonded bars in each language under its regional settings: a new product drops the bar chosen for
# the old one and the limits that came with it; the epoxy's bars wait for the hole condition.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
it: choose Barre1.Combo3 CLS Non Fessurato
en: choose Barre1.Combo3 Non-Cracked Concrete
it: choose Barre1.Combo7 Rotopercussione
en: choose Barre1.Combo7 Rotopercussion
choose Barre1.Combo5 Tenacor ZR LS
choose Barre1.Combo1 28
expect Barre1.Text7 {112.00}
expect Barre1.Text8 {540.00}
set Barre1.Text10 500
leave Barre1.Text10
expect Barre1.Text34 {570.00}
# The epoxy in a hammer-drilled hole goes up to 336 mm for a 28 mm bar, not 540.
choose Barre1.Combo5 Tenacor RX 720
it: expect Barre1.Combo1 Scegliere cond. foro
en: expect Barre1.Combo1 Choose hole first
it: expect Barre1.Combo1.List Scegliere cond. foro
en: expect Barre1.Combo1.List Choose hole first
expect Barre1.Combo10.ListIndex 0
expect Barre1.Text7
expect Barre1.Text8
expect Barre1.Text34
expect Barre1.Text39
expect Barre1.Text40
expect Barre1.Text10 500
leave Barre1.Text10
expect Barre1.Text10 500
expect Barre1.Text34
it: choose Barre1.Combo10 Foro secco, umido o bagnato
en: choose Barre1.Combo10 Dry and wet concrete
it: expect Barre1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 14 | 16 | 20 | 25 | 28 | 32
en: expect Barre1.Combo1.List Choose from the list | 8 | 10 | 12 | 14 | 16 | 20 | 25 | 28 | 32
choose Barre1.Combo1 28
expect Barre1.Text7 {112.00}
expect Barre1.Text8 {336.00}
expect Barre1.Text39 {140.00}
answer msgbox ok
leave Barre1.Text10
it: expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,max = 336,00 mm: la casella ora contiene 336)
en: expect-msgbox Anchorage depth is out of range (h_ef,max = 336.00 mm: the box now holds 336)
expect Barre1.Text10 336
expect Barre1.Text34 {406.00}
# Another hole condition refills the bars and drops the one chosen, with its limits.
it: choose Barre1.Combo10 Foro immerso
en: choose Barre1.Combo10 Flooded bore hole
expect Barre1.Combo1.ListIndex 0
expect Barre1.Text7
expect Barre1.Text8
expect Barre1.Text34
choose Barre1.Combo1 32
expect Barre1.Text8 {384.00}
