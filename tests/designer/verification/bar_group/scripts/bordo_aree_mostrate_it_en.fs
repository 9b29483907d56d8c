# The area ratios of a bar group enter their resistances as the quotients of the two shown areas, in
# In either language: one 12 mm bar in Tenacor RX 720, non-cracked C30/37, h_ef 100 in a member 800
# thick, edge c3 = 500 with V1 12.10 kN towards it, lateral edges c2 = c4 = 79. The edge as for the
# rod: V0_Rk,c = 2.4 x 12^0.04382 x 96^0.04743 x 37^0.5 x 500^1.5 = 225.98 kN (l_f = 96), A_c,V /
# A0_c,V = 1185.00 / 11250.00 = 0.105333 (shown 0.11), psi_s,V = 0.73, psi_h,V = 1: V_Rk,c = 17.38,
# V_Rd,c = 11.59, 12.10 / 11.59 = 1.04 in red (the ratio's text 0.11 would give 12.10 and a green
# 1.00). Pry-out from the bond, the lower: N0_Rk,p = pi 12 x 100 x 13 = 49.01 kN, A / A0 = 300 x 158
# / 900.00 = 474.00 / 900.00 = 0.526667 (shown 0.53), psi_s,Np = 0.7 + 0.3 x 79 / 150 = 0.86, psi_c
# 1.04: N_Rk,p = 49.01 x 0.526667 x 0.86 x 1.04 = 23.09 (23.23 with 0.53), V_Rd,cp = 2 x 23.09 / 1.5
# = 30.79, 12.10 / 30.79 = 0.39. Steel 12.10 / (31.00 / 1.50 = 20.67) = 0.59.
include parts/bars_rx720_it_en.fsi
choose Barre1.Combo4 C30/37
choose Barre1.Combo1 12
choose Barre1.Combo11 1
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 100
leave Barre1.Text10
set Barre1.Text33 800
leave Barre1.Text33
set Barre1.Text45 500
set Barre1.Text87 79
set Barre1.Text46 79
set Barre1.Text58 12.10
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text49 {20.67}
expect Barre3.Text2 {0.59}
expect Barre2.Text73 {225.98}
expect Barre2.Text74 {1,185.00}
expect Barre2.Text75 {11,250.00}
expect Barre2.Text76 {0.11}
expect Barre2.Text77 {0.73}
expect Barre2.Text82 {17.38}
expect Barre2.Text84 {11.59}
expect Barre3.Text11 {12.10}
expect Barre3.Text12 {11.59}
expect Barre3.Text4 {1.04}
expect Barre3.Text4.BackColor &H000000FF&
expect Barre2.Text12 {1.04}
expect Barre2.Text56 {49.01}
expect Barre2.Text1 {474.00}
expect Barre2.Text4 {900.00}
expect Barre2.Text10 {0.53}
expect Barre2.Text9 {23.09}
expect Barre3.Text53 {30.79}
expect Barre3.Text3 {0.39}
