# Two 12 mm bars 100 apart in the vinylester resin, N 20 kN and M2 2 kNm: the moment over the lever
# of 0,1 m gives +-20 kN, so the bars take 30 and -10 kN. Tension only: the shear and interaction
# frames are hidden; steel 30 against 62,00 / 1,40 = 44,29, beta 0,68.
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
choose Barre1.Combo1 12
choose Barre1.Combo11 2
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 80
leave Barre1.Text10
set Barre1.Text33 300
leave Barre1.Text33
set Barre1.Text50 100
set Barre1.Text55 20
set Barre1.Text4 2
click Barre3.Command1
expect Barre1.Label35 
expect Sollbar.Text14 30
expect Sollbar.Text1 -10
expect Barre3.Text13 {30.00}
expect Barre3.Text5 {44.29}
expect Barre3.Text42 {0.68}
expect Barre3.Frame5.Visible True
expect Barre3.Frame2.Visible False
expect Barre3.Frame1.Visible False
expect Barre3.Command4.Visible True
