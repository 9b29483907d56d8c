# One M12 rod of class 5.8 in the polyester resin, in either language: non-cracked C20/25, the
# product's h_ef 110 in a member 305 thick, edges c2 = c4 = 60 and c3 = 1380, a 110 x 110 x 15
# plate, N 0.7 kN and V1 2.3 kN towards edge 3. The edge check, worked by hand (TR 029, l_f =
# min(h_ef, 8 d) = 96): alpha = 0.1 (96 / 1380)^0.5 = 0.02638, beta = 0.1 (12 / 1380)^0.2 = 0.03871,
# V0 = 2.4 x 12^alpha x 96^beta x sqrt(25) x 1380^1.5 = 783.80 kN; A_c,V = (60 + 60) x 305 = 366.00
# cm² against A0 = 4.5 x 1380² = 85698.00 cm²: the quotient of the two shown areas, 0.00427, which
# shows 0,00 (0.01 would give 14.52 kN, 0 would stop the run); psi_s,V = 0.7 + 0.3 x 60 / 2070 =
# 0.71, psi_h,V = (2070 / 305)^0.5 = 2.61: V_Rk,c = 783.80 x 0.00427 x 0.71 x 2.61 = 6.20, V_Rd,c =
# 6.20 / 1.5 = 4.13 and 2.30 / 4.13 = 0.5569. Interaction: the pull-out row 0.7 / 19.44 = 0.0360 and
# the splitting row 0.7 / 18.57 = 0.0377 show 0.04 each; splitting governs the tension and the edge
# the shear: 0.0377^1.5 + 0.5569^1.5 = 0.0073 + 0.4156 = 0.42 (0.43 from the shown 0.04 and 0.56).
include parts/rods_gmls_c20_it_en.fsi
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 1
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text33 305
set Ancoraggi1.Text87 60
set Ancoraggi1.Text46 60
set Ancoraggi1.Text45 1380
set Ancoraggi1.Text14 110
set Ancoraggi1.Text13 110
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 {0.7}
set Ancoraggi1.Text58 {2.3}
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect Ancoraggi1.Text10 {110.00}
expect Ancoraggi2.Text73 {783.80}
expect Ancoraggi2.Text74 {366.00}
expect Ancoraggi2.Text75 {85,698.00}
expect Ancoraggi2.Text76 {0.00}
expect Ancoraggi2.Text77 {0.71}
expect Ancoraggi2.Text80 {2.61}
expect Ancoraggi2.Text82 {6.20}
expect Ancoraggi2.Text84 {4.13}
expect Ancoraggi3.Text11 {2.30}
expect Ancoraggi3.Text12 {4.13}
expect Ancoraggi3.Text4 {0.56}
expect Ancoraggi3.Text4.BackColor &H0080FF80&
expect Ancoraggi3.Text14 {0.04}
expect Ancoraggi3.Text15 {0.56}
expect Ancoraggi3.Text1 {0.42}
