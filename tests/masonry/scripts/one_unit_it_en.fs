# Four rods d 8 class 5.8 in the solid brick laid as stretchers (l_b 240, b_b 120, h_b 60), joints
# filled, mortar M5 to M9 (f_vk0 0.20), sigma_d 0; s1 200 < l_b and s2 50 < h_b, so all four rods
# may stand in one unit. N_Sd 2.4 kN and V_Sd,1 2 kN: 0.60 and 0.50 kN on each rod. Worked by hand.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
set Muratura.Text50 200
set Muratura.Text54 50
set Muratura.Text20 50
set Muratura.Text55 2.4
set Muratura.Text58 2
click Muratura.Command10
# The verdict beside "Calcola" is red: the combined check, at least 1.00 + 0.87 against 1.2 fails.
expect Muratura.Label166.BackColor &H000000FF&
# Pull-out of one brick: N_Rk,pb = (2 x 28800 x 0.5 x 0.20 + 7200 x 0.20) / 1000 = 7.20,
# N_Rd,pb = 7.20 / 2.5 = 2.88; the unit carries 4 x 0.60 = 2.40; 2.40 / 2.88 = 0.833.
expect Ancoraggi44.Text35 {7.20}
expect Ancoraggi33.Text10 {2.40}
expect Ancoraggi33.Text37 {2.88}
expect Ancoraggi33.Text44 {0.83}
# Pushing out of one brick: V_Rk,pb = 2 x 28800 x 0.5 x 0.20 / 1000 = 5.76, V_Rd,pb = 5.76 / 2.5 =
# 2.304; the unit carries 4 x 0.50 = 2.00; 2.00 / 2.30 = 0.870.
expect Ancoraggi33.Text18 {2.00}
expect Ancoraggi33.Text20 {2.30}
expect Ancoraggi33.Text19 {0.87}
