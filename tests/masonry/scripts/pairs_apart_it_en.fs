# Four rods d 12 A4-70 in "Forato" with filled joints, s1 320 (at or beyond s_cr 250) and s2 120
# (below it): two pairs act apart, alpha_g 2, and the brick checks take the load of all four rods.
# The same in each language under its regional settings.
# N_Sd 0.66 kN and V_Sd,1 0.5 kN: 0.165 and 0.125 kN on each rod. Worked by hand.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo13 ''Forato''
en: choose Muratura.Combo13 ''Hollow brick''
choose Muratura.Combo1 12
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
choose Muratura.Combo12 A4-70
set Muratura.Text50 320
set Muratura.Text54 120
set Muratura.Text20 80
set Muratura.Text55 0.66
set Muratura.Text58 0.5
click Muratura.Command10
# Brick breakout: N+ = 4 x 0.165 = 0.66 against 1.5 x 1 x 2 / 2.5 = 1.20; 0.66 / 1.20 = 0.55.
expect Ancoraggi44.Text6 {2.00}
expect Ancoraggi33.Text8 {0.66}
expect Ancoraggi33.Text59 {1.20}
expect Ancoraggi33.Text41 {0.55}
# Pull-out on the most loaded rod: 0.17 / (1.5 / 2.5) = 0.283.
expect Ancoraggi33.Text9 {0.17}
expect Ancoraggi33.Text43 {0.28}
# Local brick failure: 4 x 0.125 = 0.50 against 1.20; 0.50 / 1.20 = 0.417.
expect Ancoraggi22.Text6 {2.00}
expect Ancoraggi33.Text7 {0.50}
expect Ancoraggi33.Text53 {1.20}
expect Ancoraggi33.Text3 {0.42}
# Together: 0.55 + 0.42 = 0.97 within 1.0.
expect Ancoraggi33.Text14 {0.55}
expect Ancoraggi33.Text15 {0.42}
expect Ancoraggi33.Text1 {0.97}
expect Ancoraggi33.Text1.BackColor &H0080FF80&
