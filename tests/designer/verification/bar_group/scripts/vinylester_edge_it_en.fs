# Two 12 mm bars 100 apart in the vinylester resin, non-cracked C20/25, h_ef 80, h 300, N 10 kN and
# V 4 kN: each bar takes 5 kN and 2 kN. Steel 62,00 / 1,40 = 44,29, beta 0,11; cone N0_Rk,c =
# 10,1 * 25^0,5 * 80^1,5 = 36,13 kN over A_c,N / A0_c,N = 816,00 / 576,00 = 1,4167 (shown 1,42),
# 36,13 * 1,4167 = 51,18, / 1,80 = 28,43; shear steel 31,00 / 1,50 = 20,67, beta 2 / 20,67 = 0,10.
# Every edge far from the pair (c1 950, c4 900 beyond 10 h_ef = 800 and 60 d = 720): the concrete
# edge check is not required; with c4 800 it is.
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
expect Barre1.Combo12 B500(A o B)
choose Barre1.Combo1 12
choose Barre1.Combo11 2
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 80
leave Barre1.Text10
set Barre1.Text33 300
leave Barre1.Text33
set Barre1.Text50 100
set Barre1.Text85 950
set Barre1.Text46 900
set Barre1.Text55 10
set Barre1.Text58 4
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text5 {44.29}
expect Barre3.Text42 {0.11}
expect Barre3.Text23 {28.43}
expect Barre3.Text49 {20.67}
expect Barre3.Text2 {0.10}
expect Sollbar.Text14 5
expect Barre3.Text4.Visible False
it: expect Barre3.Label41.Visible True
en: expect Barre3.Label49.Visible True
# Waived: its details show "-".
expect Barre2.Text73 -
expect Barre2.Text84 -
it: shot barre3_vinylester_it
en: shot barre3_vinylester_en
set Barre1.Text46 800
click Barre3.Command1
expect Barre3.Text4.Visible True
it: expect Barre3.Label41.Visible False
en: expect Barre3.Label49.Visible False
expect Barre3.Text11 {4.00}
# The edge c4 = 800 governs, the shear running parallel to it: alpha = 0,1 (80 / 800)^0,5, beta =
# 0,1 (12 / 800)^0,2, V0_Rk,c = 2,4 * 12^alpha * 80^beta * 25^0,5 * 800^1,5 = 354,90 kN;
# A0_c,V = 4,5 * 800^2 = 28.800,00 cm^2, A_c,V = 300 * (950 + 100 + 1200) = 6.750,00 cm^2, ratio
# 6.750,00 / 28.800,00 = 0,234375 (shown 0,23); psi_s,V = 0,7 + 0,3 * 950 / 1200 = 0,94, psi_h,V =
# (1200 / 300)^0,5 = 2,00, psi_alpha,V = 2,50; V_Rk,c = 354,90 * 0,234375 * 0,94 * 2,00 * 2,50 =
# 390,94 (383,65 with the ratio's 0,23), V_Rd,c = 390,94 / 1,50 = 260,63, ratio 4 / 260,63 = 0,02.
expect Barre2.Text73 {354.90}
expect Barre2.Text75 {28,800.00}
expect Barre2.Text74 {6,750.00}
expect Barre2.Text76 {0.23}
expect Barre2.Text77 {0.94}
expect Barre2.Text80 {2.00}
expect Barre2.Text81 {2.50}
expect Barre2.Text82 {390.94}
expect Barre2.Text84 {260.63}
expect Barre2.Text3 {4.00}
expect Barre2.Text12 {0.02}
