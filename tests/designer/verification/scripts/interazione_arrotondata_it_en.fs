# The interaction takes the rows' ratios themselves, not their two decimals, in either language: one
# M8 rod of class 5.8 in Tenacor RX 720, non-cracked C30/37, h_ef 96, N 8.57 kN and V 5.07 kN. Steel
# governs both sides: N_Rd,s = 18 / 1.5 = 12.00, 8.57 / 12.00 = 0.714167 (shown 0.71), above
# pull-out and cone; V_Rd,s = 9 / 1.25 = 7.20, 5.07 / 7.20 = 0.704167 (shown 0.70), above pry-out.
# Exponent 2: 0.714167² + 0.704167² = 0.510034 + 0.495851 = 1.005885, shown 1.01 in red; the shown
# ratios would give a passing 0.71² + 0.70² = 0.9941.
include parts/rods_rx720_c30_it_en.fsi
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
choose Ancoraggi1.Combo1 8
choose Ancoraggi1.Combo11 1
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 96
set Ancoraggi1.Text33 200
set Ancoraggi1.Text14 100
set Ancoraggi1.Text13 100
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 8.57
set Ancoraggi1.Text58 5.07
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text5 {12.00}
expect Ancoraggi3.Text42 {0.71}
expect Ancoraggi3.Text49 {7.20}
expect Ancoraggi3.Text2 {0.70}
expect Ancoraggi3.Text14 {0.71}
expect Ancoraggi3.Text15 {0.70}
expect Ancoraggi3.Text1 {1.01}
expect Ancoraggi3.Text1.BackColor &H000000FF&
it: expect Ancoraggi3.testata_resistenza_Frame2 Carico resistente [kN]
en: expect Ancoraggi3.testata_resistenza_Frame2 Resistance [kN]
# The verdict beside "Calcola" names the interaction, the most used check at 1.005885: red.
it: expect Ancoraggi3.verdictLine Verifica NON soddisfatta – governa: Azione combinata, β = 1,01
en: expect Ancoraggi3.verdictLine Design NOT verified – governing check: Combined load, β = 1.01
expect Ancoraggi3.verdictLine.BackColor &H000000FF&
expect Ancoraggi3.verdictLine.Visible True
