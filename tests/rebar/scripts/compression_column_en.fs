# Bars in compression take the compression column of Table 8.2 (EN 1992-1-1 8.4.4), typed in English
# under English regional settings.
# A lap in compression: the serviceability example (type 1, per metre, 12 mm bars at 200 on both
# sides, new covers 45, existing covers 30) under N_Ed -3000 alone, the existing bars hooked (alpha1
# 0.7). y_G = 150: sigma = 15 x -3000 / (300000 + 30 x 565.49) = -0.141972 kN/mm^2 in every bar,
# S_Ed = -80.28, sigma_sd = 80.28 x 1000 / 565.49 = 141.97, l_b,rqd = 3 x 141.97 / 2.70 = 157.74 for
# the new and the existing bars. In compression alpha1 = alpha2 = alpha3 = alpha5 = 1 (hooks do not
# help): l_0 = El_0 = 157.74 x 1.5 = 236.61 (in tension both stay at l_0,min = 200); l_v = 30 +
# 236.61 = 266.61.
lang 1
include serviceability_joint_en.part
click Riprese1.Command7
choose Riprese1.Combo13 0.7
choose Riprese1.Combo12 0.7
click Riprese1.Command8
set Riprese1.Text3 -3000
set Riprese1.Text5 0
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 -80.28
expect Risultatisup.Text2 157.74
expect Risultatisup.Text5 1.00
expect Risultatisup.Text15 236.61
expect Risultatisup.Text25 1.00
expect Risultatisup.Text26 1.00
expect Risultatisup.Text36 236.61
expect Risultatiinf.Text46 236.61
expect Riprese1.Text18 266.61
expect Riprese1.Text33 266.61
# A 12 mm bar of members in compression at the ultimate limit state, C25/30, good bond, cover 35 at
# 100 (c_d = min((100 - 12) / 2, 35) = 35), 400 x 500: l_bd = l_b,rqd = 12 / 4 x 434.78 / 2.70 =
# 483.09 (with alpha2 = 1 - 0.15 x 23 / 12 = 0.71 of tension, 342.99); l_b,min = max(0.6 x 483.09,
# 120, 100) = 289.85. Both covers fall short of 30 + 0.02 x 483.09 = 39.66.
click Riprese1.Option4
click Riprese1.Option6
set Riprese1.Text7 400
set Riprese1.Text8 500
set Riprese1.Text12 400
set Riprese1.Text13 500
set Riprese1.Text11 100
set Riprese1.Text24 35
set Riprese1.Text31 100
set Riprese1.Text32 35
click Riprese1.Command1
expect Risultatisup.Text5 1.00
expect Risultatisup.Text2 483.09
expect Risultatisup.Text12 483.09
expect Risultatisup.Text3 289.85
expect Risultatisup.Text27 483.09
expect Risultatisup.Text17 39.66
# The typed covers against the minimum before it is rounded: 30 + 0.02 x 483.09 = 39.6618 mm, shown
# 39.66. Covers of 39.66 fall short of it, 39.67 pass: trunc((400 - 2 x 39.67 - 12) / 100) + 1 = 4
# bars a layer.
set Riprese1.Text24 39.66
set Riprese1.Text32 39.66
click Riprese1.Command1
expect Risultatisup.Text17 39.66
expect Riprese1.Label35 The bottom concrete cover selected is less than the minimum cover defined in the product certification. Enter value greater than 39.66 mm
set Riprese1.Text24 39.67
set Riprese1.Text32 39.67
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Text18 483.09
expect Riprese1.Label40 4
expect Riprese1.Label44 4
