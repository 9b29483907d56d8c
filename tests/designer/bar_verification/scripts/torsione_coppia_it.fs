# Two 8 mm bars 100 apart in Tenacor ZR LS, in Italian, non-cracked C20/25, h_ef 80, h 160, no
# edge, a torsion moment of 1 kNm alone: each bar takes 1000 x 50 / (2 x 50²) = 10 kN in direction
# 2, one against the other, so the group resultant is 0 and pry-out rates each bar alone. Steel
# 10 / 9.33 = 1.07, red. The bar's bond area reaches c_cr,Np = 92.38 outwards and 50 towards its
# neighbour: 142.38 x 184.75 = 263.04 cm² over 341.33 (0.7706), N_Rk,p = 20.11 x 0.7706 = 15.50
# (below the cone's 36.13 x 170 x 240 / 240² = 25.59); V_Rk,cp = 2 x 15.50 = 31.00, V_Rd,cp =
# 31.00 / 1.5 = 20.67 and 10.00 / 20.67 = 0.48. Rated as a group it would have met a shear of 0.
include parts/pair_8mm_it.fsi
set Barre1.Text55 0
set Barre1.Text6 1
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text6 10,00
expect Barre3.Text49 9,33
expect Barre3.Text2 1,07
expect Barre3.Text2.BackColor &H000000FF&
expect Barre3.Text7 10,00
expect Barre2.Text52 31,00
expect Barre3.Text53 20,67
expect Barre3.Text3 0,48
