# The bar twin of the rod pair rated anchor by anchor: two 20 mm bars in Tenacor RX 720 100 apart,
# in either language, non-cracked C30/37, h_ef 90 in a member 200 thick, no edge, a torsion moment
# of 6 kNm alone. Each bar takes 6000 x 50 / (2 x 50²) = 60 kN in direction 2, one against the
# other: the group resultant is 0, so pry-out rates each bar alone. Cone of one bar: N0_Rk,c = 10.1
# x 37^0.5 x 90^1.5 / 1000 = 52.45 kN, s_cr,N = 3 h_ef = 270, c_cr,N = 135; the bar's area reaches
# 135 outwards and 50 towards its neighbour: 185 x 270 = 499.50 cm² over 729.00 cm² (0.685, shown
# 0.69), every psi 1: N_Rk,c = 52.45 x 0.685 = 35.94. Bond: tau_Rk,ucr 12, N0_Rk,p = pi x 20 x 90 x
# 12 / 1000 = 67.86 kN, s_cr,Np = 20 x 20 x (12 / 7.5)^0.5 = 506 clipped to 3 h_ef = 270, the same
# area: N_Rk,p = 67.86 x 0.685 = 46.50, above the cone's, so the cone set governs. V_Rk,cp = 2 x
# 35.94 = 71.88, V_Rd,cp = 71.88 / 1.5 = 47.92 and 60 / 47.92 = 1.25, red. The pry-out frame of the
# shear details shows the governing bar with the symbols of the cone set and no group factor.
include parts/bars_rx720_it_en.fsi
choose Barre1.Combo4 C30/37
choose Barre1.Combo1 20
choose Barre1.Combo11 2
set Barre1.Text50 100
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 90
leave Barre1.Text10
set Barre1.Text33 200
leave Barre1.Text33
set Barre1.Text6 6
click Barre3.Command1
expect Barre1.Label35 
expect Barre4.Text2 {67.86}
expect Barre8.Text62 {270.00}
expect Barre3.Text7 {60.00}
expect Barre3.Text53 {47.92}
expect Barre3.Text3 {1.25}
expect Barre3.Text3.BackColor &H000000FF&
expect Barre2.Text2 {60.00}
expect Barre2.Text56 {52.45}
expect Barre2.Text1 {499.50}
expect Barre2.Text4 {729.00}
expect Barre2.Text10 {0.69}
expect Barre2.Text5 {1.00}
expect Barre2.Text6 {1.00}
expect Barre2.Text7 {1.00}
expect Barre2.Text8 -
expect Barre2.Text9 {35.94}
expect Barre2.Text52 {71.88}
expect Barre2.Text53 {47.92}
expect Barre2.Label80.Caption Rk,c
expect Barre2.Label4.Caption c,N
expect Barre2.Label47.Caption c,N
expect Barre2.Label42.Caption -
expect Barre2.Label43.Visible False
expect Barre2.Label87.Caption Rk,c
