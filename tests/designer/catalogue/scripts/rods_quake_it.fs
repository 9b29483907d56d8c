# Threaded rods under Italian settings, the seismic epoxy without the seismic verification: every
# diameter with the carbon-steel grades, up to M24 with the stainless ones (M27 and M30 have no
# stainless data); its M27 starts at 110 mm and its minimum member thickness at h_ef + 60.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo7 Rotopercussione
choose Ancoraggi1.Combo5 Tenacor RX 910 Quake
expect Ancoraggi1.Combo12.List Scegliere dall'elenco | classe 5.8 | classe 8.8 | A4/HCR-70 | A4-80
choose Ancoraggi1.Combo10 Foro immerso
expect Ancoraggi1.Combo1.List Scegliere l'acciaio
choose Ancoraggi1.Combo12 A4-80
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24
choose Ancoraggi1.Combo12 A4/HCR-70
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24
choose Ancoraggi1.Combo12 classe 5.8
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24 | 27 | 30
choose Ancoraggi1.Combo4 C50/60
expect Ancoraggi1.Text71 1,19
choose Ancoraggi1.Combo1 27
expect Ancoraggi1.Text7 110,00
expect Ancoraggi1.Text8 540,00
expect Ancoraggi1.Text39 135,00
expect Ancoraggi1.Text40 135,00
expect Ancoraggi1.Text71 1,19
set Ancoraggi1.Text10 200
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 260,00
set Ancoraggi1.Text10 100
answer msgbox ok
leave Ancoraggi1.Text10
expect-msgbox Valore profondità di ancoraggio non compresa nell'intervallo (h_ef,min = 110,00 mm: la casella ora contiene 110)
expect Ancoraggi1.Text10 110
expect Ancoraggi1.Text34 170,00
# The stainless grade drops M27 and its limits: no check holds the depth to them any longer.
choose Ancoraggi1.Combo12 A4-80
expect Ancoraggi1.Combo1.List Scegliere dall'elenco | 8 | 10 | 12 | 16 | 20 | 24
expect Ancoraggi1.Combo1.ListIndex 0
expect Ancoraggi1.Text7
expect Ancoraggi1.Text8
expect Ancoraggi1.Text34
choose Ancoraggi1.Combo1 24
expect Ancoraggi1.Text7 96,00
expect Ancoraggi1.Text8 480,00
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 166,00
