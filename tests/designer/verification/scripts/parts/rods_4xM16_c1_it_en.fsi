# Four M16 rods of class 5.8 in the epoxy resin, in the run's language, with the seismic
# verification of category C1, the annular gap not filled: 150 apart both ways, h_ef 125 in a member
# 250 thick, cracked C20/25 without edge reinforcement, no edge, a dry hammer-drilled hole at
# 24°C/40°C, a 300 x 300 x 15 plate, 35 kN of shear in direction 1.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
click Ancoraggi1.Check3
expect Ancoraggi1.Option1.Value True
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
choose Ancoraggi1.Combo1 16
choose Ancoraggi1.Combo11 4
set Ancoraggi1.Text10 125
set Ancoraggi1.Text33 250
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
set Ancoraggi1.Text58 35
