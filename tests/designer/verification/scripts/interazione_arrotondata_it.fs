# The interaction from the ratios as shown can pass where the printed method just fails, in
# Italian: one M8 rod of class 5.8 in Tenacor RX 720, non-cracked C30/37, h_ef 96, N 8.57 kN and V
# 5.07 kN. Steel governs both sides: N_Rd,s = 18 / 1.5 = 12.00, 8.57 / 12.00 = 0.7142 (shown 0.71),
# above pull-out and cone; V_Rd,s = 9 / 1.25 = 7.20, 5.07 / 7.20 = 0.7042 (shown 0.70), above
# pry-out. Exponent 2 on the shown ratios: 0.71² + 0.70² = 0.9941, shown 0.99 in green, where the
# unrounded 0.7142² + 0.7042² = 1.006 would fail.
include parts/rods_rx720_c30_it.fsi
choose Ancoraggi1.Combo12 classe 5.8
choose Ancoraggi1.Combo1 8
choose Ancoraggi1.Combo11 1
choose Ancoraggi1.Combo2 Senza braccio di leva
set Ancoraggi1.Text10 96
set Ancoraggi1.Text33 200
set Ancoraggi1.Text14 100
set Ancoraggi1.Text13 100
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 8.57
set Ancoraggi1.Text58 5.07
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text5 12,00
expect Ancoraggi3.Text42 0,71
expect Ancoraggi3.Text49 7,20
expect Ancoraggi3.Text2 0,70
expect Ancoraggi3.Text14 0,71
expect Ancoraggi3.Text15 0,70
expect Ancoraggi3.Text1 0,99
expect Ancoraggi3.Text1.BackColor &H0080FF80&
expect Ancoraggi3.testata_resistenza_Frame2 Carico resistente [kN]
