# A row's ratio takes the acting value itself over the resistance as shown, in either language:
# three M12 rods of class 5.8 in Tenacor RX 720 in one column 150 apart, non-cracked C30/37, h_ef
# 144 in a member 400 thick, no edge, N 84.01 kN. Each rod carries 84.01 / 3 = 28.0033 kN, shown
# 28.00, against N_Rd,s = 42 / 1.5 = 28.00: 28.0033 / 28.00 = 1.0001, shown 1.00 and red (the shown
# values alone would give a green 1.00). The other rows pass: cone N0_Rk,c = 10.1 x 37^0.5 x 144^1.5
# = 106.16 kN, A_c,N = 432 x (300 + 432) = 3162.24 cm² over 432² = 1866.24 cm² (1.694444), 106.16 x
# 1.694444 = 179.88, / 1.8 = 99.93, 84.01 / 99.93 = 0.84; combined N0_Rk,p = pi 12 x 144 x 15 =
# 81.43 kN, A_p,N = 339.41 x 639.41 = 2170.22 cm² over 339.41² = 1151.99 cm² (1.883889), psi0 =
# 3^0.5 - (3^0.5 - 1)(15 / 19.465)^1.5 = 1.24, psi_g = 1.24 - (150 / 339.41)^0.5 x 0.24 = 1.08,
# psi_c 1.04: 172.30, / 1.8 = 95.72, 84.01 / 95.72 = 0.88; splitting is not required.
include parts/rods_rx720_c30_it_en.fsi
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 3
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 144
set Ancoraggi1.Text33 400
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 400
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 84.01
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Soll.Text1 {28.00}
expect Ancoraggi3.Text13 {28.00}
expect Ancoraggi3.Text5 {28.00}
expect Ancoraggi3.Text42 {1.00}
expect Ancoraggi3.Text42.BackColor &H000000FF&
expect Ancoraggi4.Text14 {1.00}
expect Ancoraggi4.Text11 {3,162.24}
expect Ancoraggi4.Text15 {1.69}
expect Ancoraggi3.Text23 {99.93}
expect Ancoraggi3.Text43 {0.84}
expect Ancoraggi3.Text43.BackColor &H0080FF80&
expect Ancoraggi4.Text5 {2,170.22}
expect Ancoraggi4.Text53 {1.08}
expect Ancoraggi4.Text56 {172.30}
expect Ancoraggi3.Text59 {95.72}
expect Ancoraggi3.Text41 {0.88}
expect Ancoraggi3.Text41.BackColor &H0080FF80&
expect Ancoraggi3.Text44.Visible False
# The verdict beside "Calcola" fails on the steel row's 1.0001, shown 1,00.
it: expect Ancoraggi3.verdictLine Verifica NON soddisfatta – governa: Acciaio (trazione), β = 1,00
en: expect Ancoraggi3.verdictLine Design NOT verified – governing check: Steel (tension), β = 1.00
expect Ancoraggi3.verdictLine.BackColor &H000000FF&
expect Ancoraggi3.verdictLine.Visible True
