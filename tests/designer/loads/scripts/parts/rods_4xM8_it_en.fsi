# Four M8 rods of class 5.8 in the epoxy resin, in the run's language: non-cracked C30/37 concrete,
# a dry hole drilled by hammer, 24°C/40°C, h_ef 70 in a member 105 thick, spacings 100, no edge
# near, a 200 x 200 x 10 plate on a non-bearing layer with e1 20 mm and alpha_M 2.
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
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 8
it: choose Ancoraggi1.Combo2 Fissaggio con strato non portante
en: choose Ancoraggi1.Combo2 With non-bearing layer
set Ancoraggi1.Text1 20
set Ancoraggi1.Text2 2
set Ancoraggi1.Text10 70
set Ancoraggi1.Text33 105
set Ancoraggi1.Text50 100
set Ancoraggi1.Text54 100
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 200
set Ancoraggi1.Text11 10
