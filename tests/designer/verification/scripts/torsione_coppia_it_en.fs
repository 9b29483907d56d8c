# Two M20 rods of class 8.8 in the epoxy resin 100 mm apart, in either language, non-cracked C30/37,
# h_ef 90 in a member 200 thick, no edge, a 250 x 100 x 20 plate, a torsion moment of 6 kNm alone.
# The moment gives each rod 6000 x 50 / (2 x 50²) = 60 kN in direction 2, one against the other: the
# group resultant is 0, so pry-out rates each rod alone. Steel: V_Rk,s = 0.5 x 245 x 800 = 98 kN, /
# 1.25 = 78.40, 60 / 78.40 = 0.77. Pry-out of one rod: N0_Rk,c = 10.1 sqrt(37) 90^1.5 = 52.45 kN,
# s_cr,N = 270, the rod's area reaches 135 outwards and 50 towards its neighbour: 185 x 270 = 499.50
# cm² over 729.00 cm² (0.685, shown 0.69), every psi 1: N_Rk,c = 35.94, V_Rk,cp = 2 x 35.94 = 71.88,
# V_Rd,cp = 71.88 / 1.5 = 47.92 and 60 / 47.92 = 1.25, red.
include parts/rods_rx720_c30_it_en.fsi
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 20
choose Ancoraggi1.Combo11 2
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
include parts/torsion_pair_boxes.fsi
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Frame5.Visible False
expect Ancoraggi3.Frame1.Visible False
expect Ancoraggi3.Text6 {60.00}
expect Ancoraggi3.Text49 {78.40}
expect Ancoraggi3.Text2 {0.77}
expect Ancoraggi2.Text56 {52.45}
expect Ancoraggi2.Text1 {499.50}
expect Ancoraggi2.Text4 {729.00}
expect Ancoraggi2.Text9 {35.94}
expect Ancoraggi2.Text52 {71.88}
expect Ancoraggi3.Text7 {60.00}
expect Ancoraggi3.Text53 {47.92}
expect Ancoraggi3.Text3 {1.25}
expect Ancoraggi3.Text3.BackColor &H000000FF&
