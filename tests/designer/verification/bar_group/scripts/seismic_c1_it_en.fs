# The seismic verification (category C1) of one 12 mm bar in the epoxy resin, cracked concrete
# C20/25, h_ef 120, no edge near, N 5 kN and V 4,2 kN; every row the design resistance times its
# three seismic factors, worked out from the published formulas:
# steel N_Rd,s = 62,00 / 1,40 = 44,29 (factors 1); cone N0_Rk,c = 7,2 * 25^0,5 * 120^1,5 = 47,32 kN,
# 47,32 / 1,80 = 26,29, * 0,85 = 22,35; combined pi * 12 * 120 * 7,5 = 33,93 kN, / 1,80 = 18,85,
# * 0,68 = 12,82; shear steel 31,00 / 1,50 = 20,67, * 0,50 * 0,70 = 7,23; pry-out with the seismic
# bond strength 0,68 * 7,5 = 5,10: pi * 12 * 120 * 5,10 = 23,07 kN, below the cone's 47,32, 2 * 23,07 =
# 46,14, / 1,50 = 30,76, * 0,50 * 0,85 * 1 = 13,07 (the static bond would give 19,23). The interaction
# is the plain sum 0,39 + 0,58 = 0,97, its exponents hidden.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
click Barre1.Check3
expect Barre1.Option1.Value True
choose Barre1.Combo4 C20/25
it: choose Barre1.Combo6 Normale
en: choose Barre1.Combo6 Normal
it: choose Barre1.Combo8 Senza armatura di bordo
en: choose Barre1.Combo8 Without edge reinforcement
choose Barre1.Combo5 Tenacor RX 720
choose Barre1.Combo9 24°C/40°C
it: choose Barre1.Combo10 Foro secco, umido o bagnato
en: choose Barre1.Combo10 Dry and wet concrete
choose Barre1.Combo1 12
choose Barre1.Combo11 1
set Barre1.Text10 120
leave Barre1.Text10
set Barre1.Text33 250
leave Barre1.Text33
set Barre1.Text55 5
set Barre1.Text58 4.2
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text5 {44.29}
expect Barre3.Text42 {0.11}
expect Barre3.Text23 {22.35}
expect Barre3.Text43 {0.22}
expect Barre3.Text59 {12.82}
expect Barre3.Text41 {0.39}
expect Barre3.Text49 {7.23}
expect Barre3.Text2 {0.58}
expect Barre3.Text53 {13.07}
expect Barre3.Text3 {0.32}
expect Barre3.Text14 {0.39}
expect Barre3.Text15 {0.58}
expect Barre3.Text1 {0.97}
expect Barre3.Text1.BackColor &H0080FF80&
expect Barre3.Label2.Visible False
expect Barre3.Label5.Visible False
expect Barre7.Text3 {0.50}
expect Barre7.Text4 {0.70}
# The seismic details: each resistance and its ratio, the ordinary copies "-". Tension: steel 44,29,
# ratio 5 / 44,29 = 0,11; cone 22,35, 5 / 22,35 = 0,22; combined 12,82 with alpha_N,seis 0,68,
# 5 / 12,82 = 0,39. Shear: steel 7,23, 4,2 / 7,23 = 0,58; pry-out 13,07 with tau_Rk,seis 5,10 and
# N_Rk,seis 23,07, 4,2 / 13,07 = 0,32; no edge is given, so the edge check is waived and shows "-".
# The shear details keep the ordinary values: V_Rd,s = 31,00 / 1,50 = 20,67, pry-out of the bond set
# 2 * 33,93 = 67,86, / 1,50 = 45,24.
expect Barre6.Text13 {44.29}
expect Barre6.Text17 {0.11}
expect Barre6.Text7 {22.35}
expect Barre6.Text18 {0.22}
expect Barre6.Text9 {0.68}
expect Barre6.Text11 {12.82}
expect Barre6.Text19 {0.39}
expect Barre4.Text17 -
expect Barre7.Text13 {7.23}
expect Barre7.Text17 {0.58}
expect Barre7.Text16 {5.10}
expect Barre7.Text18 {23.07}
expect Barre7.Text7 {13.07}
expect Barre7.Text12 {0.32}
expect Barre7.Text11 -
expect Barre7.Text14 -
expect Barre2.Text17 -
expect Barre2.Text49 {20.67}
expect Barre2.Text52 {67.86}
expect Barre2.Text53 {45.24}
expect Barre3.Command4.Visible True
it: shot barre3_seismic_it
en: shot barre3_seismic_en
# "Dettagli" of a seismic verification opens the seismic detail windows as well.
click Barre3.Command4
expect Barre8.Visible True
expect Barre4.Visible True
expect Barre2.Visible True
expect Barre6.Visible True
expect Barre7.Visible True
