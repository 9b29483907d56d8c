# One M12 rod of class 5.8 in the epoxy resin, in the run's language: cracked C20/25 concrete
# without edge reinforcement, a dry hammer-drilled hole, 24°C/40°C, h_ef 100 in a member 200 thick,
# one edge 100 mm away (c1), a 200 x 200 x 10 plate without lever arm, 10 kN of tension.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
it: choose Ancoraggi1.Combo3 CLS Fessurato
en: choose Ancoraggi1.Combo3 Cracked Concrete
choose Ancoraggi1.Combo4 C20/25
it: choose Ancoraggi1.Combo6 Normale
en: choose Ancoraggi1.Combo6 Normal
it: choose Ancoraggi1.Combo8 Senza armatura di bordo
en: choose Ancoraggi1.Combo8 Without edge reinforcement
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 1
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 100
set Ancoraggi1.Text33 200
set Ancoraggi1.Text85 100
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 200
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 10
