# "Calcola" on one 8 mm bar bonded with the epoxy resin in a hammer-drilled hole, no edge near:
# every row against the published formulas (h_ef 96, the largest depth of the 8 mm bar).
# Steel: N_Rd,s = 28,00 / 1,40 = 20,00, beta 5 / 20 = 0,25. Cone: N0_Rk,c = 10,1 * 25^0,5 * 96^1,5
# = 47,50 kN, N_Rd,c = 47,50 / 1,80 = 26,39, beta 0,19. Shear steel 14,00 / 1,50 = 9,33, beta 0,45.
# Interaction 0,27^1,5 + 0,45^1,5 = 0,44.
include parts/bars_rx720_it_en.fsi
choose Barre1.Combo4 C20/25
expect Barre1.Combo12 B500(A o B)
include parts/bar_8mm_deepest_it_en.fsi
set Barre1.Text55 5
set Barre1.Text58 4.2
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text13 {5.00}
expect Barre3.Text5 {20.00}
expect Barre3.Text42 {0.25}
expect Barre3.Text42.BackColor &H0080FF80&
expect Barre3.Text9 {5.00}
expect Barre3.Text23 {26.39}
expect Barre3.Text43 {0.19}
expect Barre3.Text6 {4.20}
expect Barre3.Text49 {9.33}
expect Barre3.Text2 {0.45}
expect Barre3.Text14 {0.27}
expect Barre3.Text15 {0.45}
expect Barre3.Text1 {0.44}
expect Barre4.Text3 {28.00}
expect Barre4.Text4 {20.00}
expect Barre2.Text47 {14.00}
# The shear details. Steel V_Rd,s = 14,00 / 1,50 = 9,33, its ratio copied. Pry-out of the single
# bar takes the bond set, the lower: N0_Rk,p = pi * 8 * 96 * 14 = 33,78 kN (cone 47,50), every
# factor 1, V_Rk,cp = 2 * 33,78 = 67,56, V_Rd,cp = 67,56 / 1,50 = 45,04, ratio 4,2 / 45,04 = 0,09.
# No edge is given: the edge check is waived and its boxes show "-". The tension ratios are copied
# to the tension details.
expect Barre2.Text49 {9.33}
expect Barre2.Text17 {0.45}
expect Barre2.Label80.Caption Rk,p
expect Barre2.Text56 {33.78}
expect Barre2.Text8 {1.00}
expect Barre2.Text9 {33.78}
expect Barre2.Text57 {2.00}
expect Barre2.Text52 {67.56}
expect Barre2.Text53 {45.04}
expect Barre2.Text11 {0.09}
expect Barre2.Text73 -
expect Barre2.Text84 -
expect Barre2.Text12 -
expect Barre4.Text14 {0.25}
expect Barre4.Text17 {0.19}
# The cone's details: N0_Rk,c, A0_c,N = (3 x 96)^2 = 829,44 cm^2 (the area of the single bar as
# well).
expect Barre4.Text7 {47.50}
expect Barre4.Text12 {829.44}
expect Barre8.Text17 {288.00}
expect Barre3.Command2.Visible True
expect Barre3.Command4.Visible True
it: shot barre3_rx720_it
en: shot barre3_rx720_en
# "Dettagli" runs the verification again and opens the certification and the two detail windows.
click Barre3.Command4
expect Barre8.Visible True
expect Barre4.Visible True
expect Barre2.Visible True
# Every bar in compression and no shear: the warning, and the rows of the run before are gone.
set Barre1.Text55 -5
set Barre1.Text58 0
click Barre3.Command1
it: expect Barre1.Label35 Attenzione! Ancoranti in compressione
en: expect Barre1.Label35 Caution! Compressed anchorages
expect Barre1.Label35.BackColor &H0000FFFF&
expect Barre3.Text42 
expect Barre3.Text2 
expect Barre3.Command2.Visible False
expect Barre3.Command4.Visible False
# Nor is any detail of that run left in the detail windows.
expect Barre2.Text49 
expect Barre2.Text53 
expect Barre2.Text73 
expect Barre4.Text14 
expect Barre4.Text7 
