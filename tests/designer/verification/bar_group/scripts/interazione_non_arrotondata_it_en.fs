# The interaction of a bar takes the rows' ratios themselves, not their two decimals, in either
# language: one 8 mm bar in Tenacor RX 720, non-cracked C50/60, h_ef 96 in a member 200 thick, no
# edge, N 14.29 kN and V1 6.57 kN. Steel governs both sides: N_Rd,s = 28 / 1.4 = 20.00, 14.29 /
# 20.00 = 0.7145 (shown 0.71), above the bond, pi 8 x 96 x 14 = 33.78 kN x psi_c 1.10 = 37.16, / 1.8
# = 20.64, 14.29 / 20.64 = 0.69, and the cone, 10.1 x 60^0.5 x 96^1.5 = 73.59, / 1.8 = 40.88, 0.35;
# V_Rd,s = 14 / 1.5 = 9.33, 6.57 / 9.33 = 0.704180 (shown 0.70), above the pry-out 6.57 / (2 x 37.16
# / 1.5 = 49.55) = 0.13. Exponent 2: 0.7145² + 0.704180² = 0.510510 + 0.495869 = 1.006379, shown
# 1.01 in red; the shown ratios would give a passing 0.71² + 0.70² = 0.9941.
include parts/bars_rx720_it_en.fsi
choose Barre1.Combo4 C50/60
include parts/bar_8mm_deepest_it_en.fsi
set Barre1.Text55 14.29
set Barre1.Text58 6.57
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text5 {20.00}
expect Barre3.Text42 {0.71}
expect Barre3.Text59 {20.64}
expect Barre3.Text41 {0.69}
expect Barre3.Text23 {40.88}
expect Barre3.Text43 {0.35}
expect Barre3.Text49 {9.33}
expect Barre3.Text2 {0.70}
expect Barre3.Text53 {49.55}
expect Barre3.Text3 {0.13}
expect Barre3.Text14 {0.71}
expect Barre3.Text15 {0.70}
expect Barre3.Label2 2
expect Barre3.Text1 {1.01}
expect Barre3.Text1.BackColor &H000000FF&
# The verdict beside "Calcola" names the interaction, the most used check at 1.006379: red.
it: expect Barre3.verdictLine Verifica NON soddisfatta – governa: Azione combinata, β = 1,01
en: expect Barre3.verdictLine Design NOT verified – governing check: Combined load, β = 1.01
expect Barre3.verdictLine.BackColor &H000000FF&
expect Barre3.verdictLine.Visible True
