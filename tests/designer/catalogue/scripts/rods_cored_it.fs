# Threaded rods under Italian settings: a cored hole in non-cracked concrete leaves the epoxy alone,
# with three steel grades and the diameters 10 to 24 whatever the grade, before one is chosen too.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo7 Foro carotato
expect Ancoraggi1.Combo5.List Scelta del prodotto | Tenacor RX 720
expect Ancoraggi1.Combo5.Enabled False
expect Ancoraggi1.Combo12.List Scegliere dall'elenco | classe 5.8 | classe 8.8 | A4/HCR-70
expect Ancoraggi1.Combo12.ListIndex 0
expect Ancoraggi1.Combo9.List Temperatura di esercizio | 24°C/40°C | 43°C/60°C | 43°C/72°C
expect Ancoraggi1.Combo1.List Scegliere cond. foro
choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
expect Ancoraggi1.Combo12.ListIndex 0
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 10 | 12 | 16 | 20 | 24
choose Ancoraggi1.Combo12 A4/HCR-70
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 10 | 12 | 16 | 20 | 24
choose Ancoraggi1.Combo4 C20/25
choose Ancoraggi1.Combo1 24
expect Ancoraggi1.Text7 96,00
expect Ancoraggi1.Text8 480,00
expect Ancoraggi1.Text39 120,00
expect Ancoraggi1.Text40 120,00
expect Ancoraggi1.Text71 1,00
set Ancoraggi1.Text10 100
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 156,00
choose Ancoraggi1.Combo1 10
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 130,00
set Ancoraggi1.Text10
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 100,00
# Back to hammer drilling: the products of non-cracked concrete, the epoxy with all its grades.
choose Ancoraggi1.Combo7 Rotopercussione
expect Ancoraggi1.Combo5.Enabled True
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo10 Foro immerso
choose Ancoraggi1.Combo12 A4/HCR-50
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 27 | 30
choose Ancoraggi1.Combo1 27
expect Ancoraggi1.Text7 108,00
expect Ancoraggi1.Text8 324,00
expect Ancoraggi1.Text39 135,00
