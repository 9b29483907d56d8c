# The area ratio of the concrete edge enters its resistance as the quotient of the two shown areas,
# in either language: one M12 rod of class 5.8 in Tenacor RX 720, non-cracked C30/37, h_ef 100 in a
# member 800 thick, edge c3 = 500 with V1 12.10 kN towards it, lateral edges c2 = c4 = 79. By hand:
# l_f = min(100, 8 x 12) = 96, alpha = 0.1 (96 / 500)^0.5 = 0.04382, beta = 0.1 (12 / 500)^0.2 =
# 0.04743, V0_Rk,c = 2.4 x 12^alpha x 96^beta x 37^0.5 x 500^1.5 = 225.98 kN; A_c,V = min(800, 750)
# x (79 + 79) = 1185.00 cm² over A0_c,V = 4.5 x 500² = 11250.00 cm²: 0.105333, shown 0.11; psi_s,V =
# 0.7 + 0.3 x 79 / 750 = 0.73, psi_h,V = (750 / 800)^0.5 below 1 counts 1: V_Rk,c = 225.98 x
# 0.105333 x 0.73 = 17.38, V_Rd,c = 17.38 / 1.5 = 11.59 and 12.10 / 11.59 = 1.044, 1.04 in red. The
# ratio's text 0.11 would give 18.15, 12.10 and a green 1.00; the printed method, every factor
# unrounded, 11.61 and 1.042. The pry-out too: A_c,N = 300 x 158 = 474.00 cm² over 900.00 (0.526667,
# shown 0.53), psi_s,N = 0.7 + 0.3 x 79 / 150 = 0.86, the bond governs: N_Rk,p = pi 12 x 100 x 15 =
# 56.55 x 0.526667 x 0.86 x 1.04 = 26.64 (26.81 with 0.53), V_Rd,cp = 2 x 26.64 / 1.5 = 35.52.
include parts/rods_rx720_c30_it_en.fsi
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 1
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 100
set Ancoraggi1.Text33 800
set Ancoraggi1.Text45 500
set Ancoraggi1.Text87 79
set Ancoraggi1.Text46 79
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 200
set Ancoraggi1.Text11 10
set Ancoraggi1.Text58 12.10
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi2.Text73 {225.98}
expect Ancoraggi2.Text74 {1,185.00}
expect Ancoraggi2.Text75 {11,250.00}
expect Ancoraggi2.Text76 {0.11}
expect Ancoraggi2.Text77 {0.73}
expect Ancoraggi2.Text80 {1.00}
expect Ancoraggi2.Text82 {17.38}
expect Ancoraggi2.Text84 {11.59}
expect Ancoraggi3.Text11 {12.10}
expect Ancoraggi3.Text12 {11.59}
expect Ancoraggi3.Text4 {1.04}
expect Ancoraggi3.Text4.BackColor &H000000FF&
expect Ancoraggi2.Text12 {1.04}
expect Ancoraggi2.Text1 {474.00}
expect Ancoraggi2.Text4 {900.00}
expect Ancoraggi2.Text10 {0.53}
expect Ancoraggi2.Text9 {26.64}
expect Ancoraggi3.Text53 {35.52}
expect Ancoraggi3.Text3 {0.34}
