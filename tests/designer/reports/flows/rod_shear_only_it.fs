# Four M8 rods of class 5.8 in the epoxy resin 100 mm apart, no edge near, under 4 kN of shear
# alone, in Italian under Italian regional settings: the pry-out of the group builds on its own
# bond resistance although nothing pulls. N0_Rk,p = pi x 8 x 70 x 15 = 26,39 kN, s_cr,Np = 20 x 8 x
# (15 / 7,5)^0,5 = 226,27 capped at 3 h_ef = 210, A_p,N / A0_p,N = 310² / 210² = 961,00 / 441,00 =
# 2,179138, tau_Rk,c = 3,2 (70 x 37)^0,5 / 8 = 20,36, psi0_g = 2 - (15 / 20,36)^1,5 = 1,37, psi_g,Np
# = 1,37 - (100 / 210)^0,5 x 0,37 = 1,11, psi_c 1,04: N_Rk,p = 26,39 x 2,179138 x 1,11 x 1,04 =
# 66,39, below the cone; V_Rk,cp = 2 x 66,39 = 132,78, V_Rd,cp = 88,52 and 4 / 88,52 = 0,05.
include ../../loads/scripts/parts/rods_4xM8_it_en.fsi
include report_files.part
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect Ancoraggi2.Text9 66,39
expect Ancoraggi3.Text53 88,52
expect Ancoraggi3.Text3 0,05
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
