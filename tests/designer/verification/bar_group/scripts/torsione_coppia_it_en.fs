# Two 8 mm bars 100 apart in Tenacor ZR LS, in either language, non-cracked C20/25, h_ef 80, h 160,
# no edge, a torsion moment of 1 kNm alone: each bar takes 1000 x 50 / (2 x 50²) = 10 kN in
# direction 2, one against the other, so the group resultant is 0 and pry-out rates each bar alone.
# Steel 10 / 9.33 = 1.07, red. Bond of one bar: tau_Rk,ucr 10, N0_Rk,p = pi x 8 x 80 x 10 / 1000 =
# 20.11 kN, s_cr,Np = 20 x 8 x (10 / 7.5)^0.5 = 184.75 (below 3 h_ef), A0_p,N = 184.75² = 341.33
# cm². Without an edge the bar's area reaches s_cr,Np / 2 = 92.375 outwards and 50 towards its
# neighbour: 142.375 x 184.75 = 263.04 cm², shown ratio 263.04 / 341.33 = 0.77, psi_s,Np = 1 (c =
# c_cr,N = 120 > c_cr,Np), psi_re = 1 (normal reinforcement), N_Rk,p = 20.11 x 0.7706 = 15.50, below
# the cone's 36.13 x 170 x 240 / 240² = 25.59: the bond set governs, both bars alike, the first one
# shown. V_Rk,cp = 2 x 15.50 = 31.00, V_Rd,cp = 31.00 / 1.5 = 20.67 and 10.00 / 20.67 = 0.48. Rated
# as a group it would have met a shear of 0. The pry-out frame of the shear details shows the
# governing bar with the symbols of the bond set.
include parts/pair_8mm_it_en.fsi
set Barre1.Text55 0
set Barre1.Text6 1
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text6 {10.00}
expect Barre3.Text49 {9.33}
expect Barre3.Text2 {1.07}
expect Barre3.Text2.BackColor &H000000FF&
expect Barre3.Text7 {10.00}
expect Barre2.Text52 {31.00}
expect Barre3.Text53 {20.67}
expect Barre3.Text3 {0.48}
expect Barre2.Text2 {10.00}
expect Barre2.Text56 {20.11}
expect Barre2.Text1 {263.04}
expect Barre2.Text4 {341.33}
expect Barre2.Text10 {0.77}
expect Barre2.Text5 {1.00}
expect Barre2.Text6 {1.00}
expect Barre2.Text7 {1.00}
expect Barre2.Text8 {1.00}
expect Barre2.Text9 {15.50}
expect Barre2.Text53 {20.67}
expect Barre2.Label80.Caption Rk,p
expect Barre2.Label4.Caption c,Np
expect Barre2.Label47.Caption c,Np
expect Barre2.Label39.Caption s,Np
expect Barre2.Label42.Caption y
expect Barre2.Label43.Visible True
expect Barre2.Label43.Caption g,Np
expect Barre2.Label87.Caption Rk,p
