# Two 8 mm bars 100 apart in Tenacor ZR LS, in either language, non-cracked C20/25, h_ef 80, h 160,
# no edge, N 0 and V1 1 kN: no bar in tension, so the tension frame stays hidden and its rows verify
# nothing, and the shear is verified alone, as for rods. Each bar takes 0.50 kN: steel 14.00 / 1.50
# = 9.33 and 0.50 / 9.33 = 0.05. Pry-out of the pair, by the bond chain (tau_Rk,ucr 10.00): N0_Rk,p
# = pi 8 x 80 x 10 = 20.11 kN, s_cr,Np = 20 x 8 x (10 / 7.5)^0.5 = 184.75, A_p,N = (92.375 + 100 +
# 92.375) x 184.75 = 526.08 cm² over 184.75² = 341.33 cm² (526.08 / 341.33 = 1.5413, shown 1.54),
# tau_Rk,c = 3.2 (80 x 25)^0.5 / 8 = 17.89, psi0 = 2^0.5 - (2^0.5 - 1)(10 / 17.89)^1.5 = 1.24, psi_g
# = 1.24 - (100 / 184.75)^0.5 x 0.24 = 1.06: N_Rk,p = 20.11 x 1.5413 x 1.06 = 32.85 (32.83 with the
# ratio's 1.54), V_Rd,cp = 2 x 32.85 / 1.5 = 43.80 and 1.00 / 43.80 = 0.02.
include parts/pair_8mm_it_en.fsi
set Barre1.Text55 0
set Barre1.Text58 1
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Frame5.Visible False
expect Barre3.Frame2.Visible True
expect Barre3.Frame1.Visible False
expect Barre3.Text6 {0.50}
expect Barre3.Text49 {9.33}
expect Barre3.Text2 {0.05}
expect Barre2.Text56 {20.11}
expect Barre2.Text1 {526.08}
expect Barre2.Text4 {341.33}
expect Barre2.Text10 {1.54}
expect Barre2.Text8 {1.06}
expect Barre2.Text9 {32.85}
expect Barre3.Text7 {1.00}
expect Barre3.Text53 {43.80}
expect Barre3.Text3 {0.02}
expect Barre3.Text3.BackColor &H0080FF80&
expect Barre3.Command2.Visible True
