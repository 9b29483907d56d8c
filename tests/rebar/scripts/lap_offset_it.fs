# A lap whose bars lie more than 4 phi apart: the anchorage depth grows by the excess and is shown
# as a plain number with the Italian decimal comma, so it reads back as the same length.
# Joint of the serviceability example (new covers 45) with the existing member 500 mm high and the
# new one aligned at the bottom. Section under M 50 with the new bars' axes at 45 + 6 = 51 from the
# faces: x = 56.365, F_s = 218.04, sigma_sd = 218.04 x 1000 / 565.49 = 385.58, l_b,rqd = 3 x
# 385.58 / 2.70 = 428.42; the existing bars (axes at 30 + 6 = 36, x = 76.684, sigma_sd = 202.18,
# l_b,rqd = 224.64) lap shorter, so L = l_0 = 428.42 x 0.70 x 1.50 = 449.84. Top offset between the
# axes |(500 - 36) - (300 - 51)| = 215 > 48, so l_v = 30 + 449.84 + (215 - 48) = 646.84.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
set Riprese1.Text8 500
choose Riprese1.Combo15 Inferiore
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text13 215,00
expect Risultatisup.Text59 218,04
expect Risultatisup.Text15 449,84
expect Risultatisup.Text27 646,84
expect Riprese1.Text18 646,84
