# Four M16 rods of class 5.8 in the epoxy resin, 150 apart both ways, h_ef 125 in a member 250 thick,
# cracked C20/25, no edge, a dry hole at 24°C/40°C, seismic category C1 with the annular gap not
# filled, 35 kN of shear in direction 1. The pry-out takes the seismic bond strength in its bond term:
# tau_Rk,seis = 0,68 x 6,5 = 4,42. s_cr,Np = s_cr,N = 3 x 125 = 375, A = (375 + 150)² = 2.756,25 cm²
# over 1.406,25: 1,96; psi_g = 1,27 - (150 / 375)^0,5 x 0,27 = 1,10 (psi0 = 2 - 0,808873^1,5 = 1,27).
# The shear details keep the static pry-out: N0_Rk,p = pi x 16 x 125 x 6,5 = 40,84, N_Rk,p = 40,84 x
# 1,96 x 1,10 = 88,05 below the cone 50,31 x 1,96 = 98,61, V_Rk,cp 176,10, V_Rd,cp 117,40. The seismic
# pry-out: pi x 16 x 125 x 4,42 = 27,77, x 1,96 x 1,10 = 59,87, 2 x 59,87 / 1,5 = 79,83, x 0,50 x
# 0,75 x 1 = 29,94, and 35 / 29,94 = 1,17 fails (the static bond gave 117,40 x 0,375 = 44,03 and a
# green 0,79).
include parts/rods_4xM16_c1_it_en.fsi
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text7 {35.00}
expect Ancoraggi3.Text53 {29.94}
expect Ancoraggi3.Text3 {1.17}
expect Ancoraggi3.Text3.BackColor &H000000FF&
expect Ancoraggi2.Text56 {40.84}
expect Ancoraggi2.Text1 {2,756.25}
expect Ancoraggi2.Text4 {1,406.25}
expect Ancoraggi2.Text10 {1.96}
expect Ancoraggi2.Text8 {1.10}
expect Ancoraggi2.Text9 {88.05}
expect Ancoraggi2.Text52 {176.10}
expect Ancoraggi2.Text53 {117.40}
expect Ancoraggi2.Text2 {35.00}
expect Ancoraggi2.Text11 -
expect Ancoraggi7.Text16 {4.42}
expect Ancoraggi7.Text18 {59.87}
expect Ancoraggi7.Text2 {0.50}
expect Ancoraggi7.Text6 {0.75}
expect Ancoraggi7.Text5 {1.00}
expect Ancoraggi7.Text7 {29.94}
expect Ancoraggi7.Text12 {1.17}
expect Ancoraggi8.Text2 -
# The gap filled: alpha_gap 1, 79,83 x 0,75 = 59,87 and 35 / 59,87 = 0,58.
click Ancoraggi1.Check4
click Ancoraggi3.Command1
expect Ancoraggi7.Text2 {1.00}
expect Ancoraggi7.Text18 {59.87}
expect Ancoraggi3.Text53 {59.87}
expect Ancoraggi3.Text3 {0.58}
expect Ancoraggi3.Text3.BackColor &H0080FF80&
# Without the seismic option the row takes the static pry-out and no seismic value is left.
click Ancoraggi1.Check3
include parts/rx720_dry_58_it_en.fsi
choose Ancoraggi1.Combo1 16
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
click Ancoraggi3.Command1
expect Ancoraggi3.Text53 {117.40}
expect Ancoraggi3.Text3 {0.30}
expect Ancoraggi2.Text11 {0.30}
expect Ancoraggi7.Text16 
expect Ancoraggi7.Text18 
expect Ancoraggi7.Text7 
