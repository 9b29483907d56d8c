# Four M12 rods of class 8.8 in the vinylester resin through "Calcola", in either language:
# non-cracked C30/37 concrete, a dry hole, 24°C/40°C, h_ef 100 in a member 200 thick, spacings 100,
# a plate on a non-bearing layer with e1 20 mm and alpha_M 2, N 24 kN and V 4 kN: 6 kN and 1 kN on
# each rod. The certificate gives N_Rk,s 67, so N_Rd,s = 67 / 1.5 = 44.67; V_Rk,s = 2 x 105 (1 - 6 /
# 44.67) / (6 + 20) = 6.99 with the tension just found; s_cr,Np = 20 x 12 (12 / 7.5)^0.5 = 303.58
# capped at 3 h_ef.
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
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 12
it: choose Ancoraggi1.Combo2 Fissaggio con strato non portante
en: choose Ancoraggi1.Combo2 With non-bearing layer
set Ancoraggi1.Text1 20
set Ancoraggi1.Text2 2
set Ancoraggi1.Text10 100
set Ancoraggi1.Text33 200
set Ancoraggi1.Text50 100
set Ancoraggi1.Text54 100
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 200
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 24
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect Ancoraggi4.Text13 {6.00}
expect Ancoraggi4.Text3 {67.00}
expect Ancoraggi4.Text1 {1.50}
expect Ancoraggi4.Text4 {44.67}
expect Ancoraggi4.Text57 {1.80}
expect Ancoraggi4.Text22 {1.80}
expect Ancoraggi4.Text36 {1.80}
expect Ancoraggi2.Text48 {1.25}
expect Ancoraggi2.Text47 {6.99}
expect Ancoraggi2.Text57 {2.00}
expect Ancoraggi2.Text51 {1.50}
# No edge is given: the edge check is not required and its frame shows "-", gamma_Mc,V included.
it: expect Ancoraggi3.Label41.Visible True
en: expect Ancoraggi3.Label49.Visible True
expect Ancoraggi2.Text83 -
expect Ancoraggi8.Text60 {5.50}
expect Ancoraggi8.Text61 {12.00}
expect Ancoraggi8.Text62 {300.00}
expect Ancoraggi8.Text63 {150.00}
expect Ancoraggi8.Text17 {300.00}
expect Ancoraggi8.Text16 {150.00}
expect Ancoraggi8.Text26 {100.00}
expect Ancoraggi8.Text25 {200.00}
expect Ancoraggi8.Text14 {105.00}
# The cone of each rod reaches 150 all round: (150 + 100 + 150)² mm² = 1600 cm².
expect Ancoraggi4.Text11 {1,600.00}
