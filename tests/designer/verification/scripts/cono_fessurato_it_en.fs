# One M12 rod 100 mm from one edge in cracked C20/25, 10 kN of tension, worked by hand:
# steel 42 / 1.5 = 28.00 kN; cone N0 = 7.2 sqrt(25) 100^1.5 = 36.00 kN, A_c,N = (100 + 150) x 300 =
# 750 cm² over A0 = 300² = 900 cm² (0.8333, shown 0.83), psi_s,N = 0.7 + 0.3 x 100 / 150 = 0.90:
# N_Rk,c = 36.00 x 0.8333 x 0.90 = 27.00 and N_Rd,c = 27.00 / 1.8 = 15.00 (the quotient of the two
# shown areas, not the ratio's text: 0.83 would give 26.89 and 14.94); combined N0 = pi 12 x 100 x
# 7.5 = 28.27 kN, s_cr,Np = 300, the same 0.8333 and 0.90: 21.20 / 1.8 = 11.78, 10 / 11.78 = 0.85;
# pry-out from the lower bond resistance, 2 x 21.20 / 1.5 = 28.27; splitting c_cr,sp = h_ef = 100, A = A0 = 400 cm², psi_h,sp = (200 / 130)^(2/3) = 1.33:
# 36.00 x 1.33 = 47.88 / 1.8 = 26.60. No shear: the shear rows are computed all the same and the
# edge, towards which nothing acts, is not required.
include parts/anchor_M12_it_en.fsi
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi1.Text34 {130.00}
expect Ancoraggi3.Frame5.Visible True
expect Ancoraggi3.Frame2.Visible False
expect Ancoraggi3.Frame1.Visible False
expect Ancoraggi3.Text13 {10.00}
expect Ancoraggi3.Text5 {28.00}
expect Ancoraggi3.Text42 {0.36}
expect Ancoraggi3.Text42.BackColor &H0080FF80&
expect Ancoraggi3.Text9 {10.00}
expect Ancoraggi3.Text23 {15.00}
expect Ancoraggi3.Text43 {0.67}
expect Ancoraggi3.Text43.BackColor &H0080FF80&
expect Ancoraggi4.Text7 {36.00}
expect Ancoraggi4.Text11 {750.00}
expect Ancoraggi4.Text12 {900.00}
expect Ancoraggi4.Text15 {0.83}
expect Ancoraggi4.Text16 {0.90}
expect Ancoraggi4.Text18 {1.00}
expect Ancoraggi4.Text21 {27.00}
expect Ancoraggi4.Text23 {15.00}
expect Ancoraggi4.Text17 {0.67}
it: expect Ancoraggi3.Label37 Combinata
en: expect Ancoraggi3.Label37 Combined
expect Ancoraggi3.Text8 {10.00}
expect Ancoraggi3.Text59 {11.78}
expect Ancoraggi3.Text41 {0.85}
expect Ancoraggi4.Text2 {28.27}
expect Ancoraggi4.Text47 {1.00}
expect Ancoraggi4.Text56 {21.20}
expect Ancoraggi3.Text10 {10.00}
expect Ancoraggi3.Text37 {26.60}
expect Ancoraggi3.Text44 {0.38}
expect Ancoraggi4.Text32 {1.33}
expect Ancoraggi3.Text6 {0.00}
expect Ancoraggi3.Text49 {16.80}
expect Ancoraggi3.Text2 {0.01}
expect Ancoraggi3.Text2.BackColor &H0080FF80&
expect Ancoraggi2.Text9 {21.20}
expect Ancoraggi2.Text53 {28.27}
expect Ancoraggi3.Text53 {28.27}
expect Ancoraggi3.Text4.Visible False
en: expect Ancoraggi3.Label49.Visible True
it: expect Ancoraggi3.Label41.Visible True
en: expect Ancoraggi3.Label41.Visible False
it: expect Ancoraggi3.Label49.Visible False
expect Ancoraggi2.Text84 -
expect Ancoraggi3.Text1 
expect Ancoraggi8.Text1 14
expect Ancoraggi8.Text2 -
expect Ancoraggi3.Command2.Visible True
expect Ancoraggi3.Command4.Visible True
# A shear of 5 kN towards the edge: the influence length l_f = min(h_ef, 8 d) = min(100, 96) = 96,
# alpha = 0.1 (96 / 100)^0.5 = 0.0980, beta = 0.1 (12 / 100)^0.2 = 0.0654,
# V0 = 1.7 x 12^0.0980 x 96^0.0654 x sqrt(25) x 100^1.5 = 14.62 kN,
# A_c,V = 150 x 300 = A0 = 4.5 x 100², psi_h,V = (150 / 200)^0.5 below 1 counts 1: V_Rd,c =
# 14.62 / 1.5 = 9.75 and 5 / 9.75 = 0.51. Steel 5 / 16.80 = 0.30, pry-out 5 / 28.27 = 0.18. The
# combined row (0.85) and the edge govern, neither by steel: one exponent 1.5 for both,
# (10 / 11.78)^1.5 + (5 / 9.75)^1.5 = 0.7821 + 0.3672 = 1.15, red.
set Ancoraggi1.Text58 -5
click Ancoraggi3.Command1
expect Ancoraggi3.Frame2.Visible True
expect Ancoraggi3.Frame1.Visible True
expect Ancoraggi3.Text6 {5.00}
expect Ancoraggi3.Text2 {0.30}
expect Ancoraggi3.Text7 {5.00}
expect Ancoraggi3.Text3 {0.18}
expect Ancoraggi3.Label41.Visible False
expect Ancoraggi3.Text4.Visible True
expect Ancoraggi2.Text73 {14.62}
expect Ancoraggi2.Text76 {1.00}
expect Ancoraggi2.Text80 {1.00}
expect Ancoraggi2.Text81 {1.00}
expect Ancoraggi3.Text11 {5.00}
expect Ancoraggi3.Text12 {9.75}
expect Ancoraggi3.Text4 {0.51}
expect Ancoraggi3.Text14 {0.85}
expect Ancoraggi3.Text15 {0.51}
expect Ancoraggi3.Label2 {1.5}
expect Ancoraggi3.Label5 {1.5}
expect Ancoraggi3.Text1 {1.15}
expect Ancoraggi3.Text1.BackColor &H000000FF&
