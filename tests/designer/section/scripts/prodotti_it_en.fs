# Every rod product through "Calcola" in each language under its regional settings: the polyester
# product's fixed depth, written by the catalogue as "125,00", is read as the calculation reads it,
# so the input is complete and the solver runs for each product as for the others. The verification
# then runs on each product's certification data, without a message.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
it: choose Ancoraggi1.Combo3 CLS Non Fessurato
en: choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C30/37
it: choose Ancoraggi1.Combo6 Normale
en: choose Ancoraggi1.Combo6 Normal
it: choose Ancoraggi1.Combo7 Rotopercussione
en: choose Ancoraggi1.Combo7 Rotopercussion
set Ancoraggi1.Text33 300
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 -3
choose Ancoraggi1.Combo5 Tenacor RX 910 Quake
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect-started elaboratore
expect-lines cur.out 5
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
choose Ancoraggi1.Combo5 Tenacor GM LS
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 16
expect Ancoraggi1.Text10 {125.00}
expect Ancoraggi1.Text10.Locked True
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
choose Ancoraggi1.Combo12 A4-70
choose Ancoraggi1.Combo1 16
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
