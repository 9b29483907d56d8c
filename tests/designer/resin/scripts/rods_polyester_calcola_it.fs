# Four M12 rods of class 5.8 in the polyester resin through "Calcola", in Italian: non-cracked
# C30/37 concrete, the product's fixed depth of 110 mm in a member 200 thick, spacings 100, a plate
# on a non-bearing layer with e1 20 mm and alpha_M 2, N 24 kN and V 4 kN: 6 kN and 1 kN on each rod.
# The certificate gives N_Rk,s 42, so N_Rd,s = 28; V_Rk,s = 2 x 66 (1 - 6 / 28) / (6 + 20) = 3.99; in
# place of bond strengths a pull-out resistance of 35 kN and fixed distances (s_cr,N 160, c_cr,N 80,
# c_cr,sp 120, s_cr,sp 240), so the cone of each rod reaches 80 all round: (80 + 100 + 80)² mm².
include parts/rods_polyester_M12_it_en.fsi
expect Ancoraggi1.Text10 110,00
set Ancoraggi1.Text2 2
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect Ancoraggi4.Text13 6,00
expect Ancoraggi4.Text3 42,00
expect Ancoraggi4.Text1 1,50
expect Ancoraggi4.Text4 28,00
expect Ancoraggi4.Text56 35,00
expect Ancoraggi4.Text57 1,80
expect Ancoraggi4.Text22 1,80
expect Ancoraggi4.Text36 1,80
expect Ancoraggi2.Text48 1,25
expect Ancoraggi2.Text47 3,99
expect Ancoraggi2.Text57 2,00
expect Ancoraggi8.Text60 -
expect Ancoraggi8.Text61 -
expect Ancoraggi8.Text62 -
expect Ancoraggi8.Text63 -
expect Ancoraggi8.Text17 160,00
expect Ancoraggi8.Text16 80,00
expect Ancoraggi8.Text26 120,00
expect Ancoraggi8.Text25 240,00
expect Ancoraggi8.Text14 66,00
expect Ancoraggi4.Text11 676,00
expect Ancoraggi4.Text5 -
expect Ancoraggi4.Text27 1.156,00
