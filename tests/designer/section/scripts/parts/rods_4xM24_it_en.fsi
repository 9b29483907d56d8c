# Four M24 rods of class 8.8 in RX 720, non-cracked C20/25, a dry hammer-drilled hole, h_ef 250 in
# a member 500 thick, s1 = s2 = 200 on a 300 x 300 x 20 plate, no edge near.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
it: choose Ancoraggi1.Combo3 CLS Non Fessurato
en: choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C20/25
it: choose Ancoraggi1.Combo6 Normale
en: choose Ancoraggi1.Combo6 Normal
it: choose Ancoraggi1.Combo7 Rotopercussione
en: choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 24
set Ancoraggi1.Text10 250
set Ancoraggi1.Text33 500
set Ancoraggi1.Text50 200
set Ancoraggi1.Text54 200
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 20
