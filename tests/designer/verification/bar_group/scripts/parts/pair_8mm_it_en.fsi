# Two 8 mm bars 100 apart in Tenacor ZR LS, in the run's language: non-cracked C20/25, hammer
# drilled, 24°C/40°C, h_ef 80 in a member 160 thick, no edge, no lever arm.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
it: choose Barre1.Combo3 CLS Non Fessurato
en: choose Barre1.Combo3 Non-Cracked Concrete
choose Barre1.Combo4 C20/25
it: choose Barre1.Combo6 Normale
en: choose Barre1.Combo6 Normal
it: choose Barre1.Combo7 Rotopercussione
en: choose Barre1.Combo7 Rotopercussion
choose Barre1.Combo5 Tenacor ZR LS
choose Barre1.Combo9 24°C/40°C
choose Barre1.Combo1 8
choose Barre1.Combo11 2
set Barre1.Text50 100
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 80
leave Barre1.Text10
set Barre1.Text33 160
leave Barre1.Text33
