# Bonded bars under Italian settings: cracked concrete is hammer-drilled; the vinylester fixes the
# hole condition and offers bars from 12 mm; a 12 mm bar has no 100 mm floor.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
choose Barre1.Combo3 CLS Fessurato
expect Barre1.Combo7.ListIndex 1
expect Barre1.Combo7.Enabled False
expect Barre1.Combo5.List Scelta del prodotto | Tenacor RX 720 | Tenacor ZR LS
choose Barre1.Combo5 Tenacor ZR LS
expect Barre1.Combo12.List Scegliere dall'elenco | B500(A o B)
expect Barre1.Combo12.Enabled False
expect Barre1.Combo9.List Temperatura di esercizio | 24°C/40°C | 50°C/80°C | 72°C/120°C
expect Barre1.Combo10 Foro secco, umido o bagnato
expect Barre1.Combo10.Enabled False
expect Barre1.Combo1.List Scegliere dall'elenco | 12 | 14 | 16 | 20 | 25 | 28 | 32
expect Barre1.Combo1.ListIndex 0
choose Barre1.Combo4 C40/50
expect Barre1.Text9 50
expect Barre1.Text71 1,08
choose Barre1.Combo1 12
expect Barre1.Text7 70,00
expect Barre1.Text8 240,00
expect Barre1.Text39 60,00
expect Barre1.Text40 60,00
leave Barre1.Text10
expect Barre1.Text34 32,00
set Barre1.Text10 70
leave Barre1.Text10
expect Barre1.Text34 102,00
choose Barre1.Combo1 28
expect Barre1.Text8 540,00
set Barre1.Text10 600
answer msgbox ok
leave Barre1.Text10
expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,max = 540,00 mm: la casella ora contiene 540)
expect Barre1.Text10 540
expect Barre1.Text34 610,00
# The epoxy waits for the hole condition before it offers diameters.
choose Barre1.Combo5 Tenacor RX 720
expect Barre1.Combo10.ListIndex 0
expect Barre1.Combo10.Enabled True
choose Barre1.Combo10 Foro immerso
expect Barre1.Combo1.List Scegliere dall'elenco | 12 | 14 | 16 | 20 | 25 | 28 | 32
