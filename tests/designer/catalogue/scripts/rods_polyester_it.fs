# Threaded rods under Italian settings: non-cracked concrete with hammer drilling offers every
# product; the polyester product fixes depth and thickness, another product takes them away and frees
# the depth box again.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Visible True
choose Ancoraggi1.Combo3 CLS Non Fessurato
expect Ancoraggi1.Combo7.ListIndex 0
expect Ancoraggi1.Combo7.Enabled True
expect Ancoraggi1.Combo8.Enabled False
expect Ancoraggi1.Check1.Enabled False
expect Ancoraggi1.Combo5.List Scelta del prodotto
choose Ancoraggi1.Combo7 Rotopercussione
expect Ancoraggi1.Combo5.List Scelta del prodotto | Tenacor RX 910 Quake | Tenacor RX 720 | Tenacor ZR LS | Tenacor GM LS
expect Ancoraggi1.Combo5.ListIndex 0
choose Ancoraggi1.Combo4 C30/37
expect Ancoraggi1.Text9 37
expect Ancoraggi1.Text15 30
choose Ancoraggi1.Combo5 Tenacor GM LS
expect Ancoraggi1.Label17.Visible True
expect Ancoraggi1.Label91.Visible False
expect Ancoraggi1.Combo9.Visible False
expect Ancoraggi1.Combo10.Visible False
expect Ancoraggi1.Combo12.List Scegliere dall'elenco | classe 4.8 | classe 5.8 | A4-70 | A4-80
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24
choose Ancoraggi1.Combo12 classe 5.8
expect Ancoraggi1.Combo1.ListIndex 0
choose Ancoraggi1.Combo1 8
expect Ancoraggi1.Text7 -
expect Ancoraggi1.Text8 -
expect Ancoraggi1.Text10 80,00
expect Ancoraggi1.Text10.Locked True
expect Ancoraggi1.Text10.BackColor &H00FAF3EE&
expect Ancoraggi1.Text39 40,00
expect Ancoraggi1.Text40 40,00
expect Ancoraggi1.Text34 110,00
expect Ancoraggi1.Text71 1,08
# Another product: the polyester's diameter, limits, fixed depth and thickness go; the depth box is
# editable again.
choose Ancoraggi1.Combo5 Tenacor ZR LS
expect Ancoraggi1.Combo1.ListIndex 0
expect Ancoraggi1.Text7
expect Ancoraggi1.Text8
expect Ancoraggi1.Text10
expect Ancoraggi1.Text10.Locked False
expect Ancoraggi1.Text10.BackColor &H80000005&
expect Ancoraggi1.Text34
expect Ancoraggi1.Text39
expect Ancoraggi1.Text40
expect Ancoraggi1.Label17.Visible False
expect Ancoraggi1.Combo9.Visible True
expect Ancoraggi1.Combo10.Visible True
expect Ancoraggi1.Combo10.ListIndex 1
expect Ancoraggi1.Combo10.Enabled False
expect Ancoraggi1.Combo9.List Temperatura di esercizio | 24°C/40°C | 50°C/80°C | 72°C/120°C
choose Ancoraggi1.Combo12 classe 8.8
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24 | 27 | 30
choose Ancoraggi1.Combo1 16
expect Ancoraggi1.Text10.Locked False
expect Ancoraggi1.Text10
expect Ancoraggi1.Text7 80,00
expect Ancoraggi1.Text8 320,00
expect Ancoraggi1.Text39 80,00
expect Ancoraggi1.Text40 80,00
expect Ancoraggi1.Text71 1,04
# The depth is checked when the box is left.
set Ancoraggi1.Text10 400
answer msgbox ok
leave Ancoraggi1.Text10
expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,max = 320,00 mm: la casella ora contiene 320)
expect-msgbox-title Attenzione
expect Ancoraggi1.Text10 320
expect Ancoraggi1.ActiveControl Text10
expect Ancoraggi1.Text34 356,00
set Ancoraggi1.Text10 100
leave Ancoraggi1.Text10
expect Ancoraggi1.Text10 100
expect Ancoraggi1.Text34 136,00
