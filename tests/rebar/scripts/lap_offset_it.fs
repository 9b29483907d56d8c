# A lap whose bars lie more than 4 phi apart: the anchorage depth grows by the excess and is shown
# as a plain number with the Italian decimal comma, so it reads back as the same length.
# Joint of the serviceability example with the existing member 500 mm high, the new one aligned at
# the bottom and a top cover of 45. Section under M 50 with the top bars 45 from the top edge:
# x = 55.78, F_s = 213.03, sigma_sd = 376.72, l_b,rqd = 3 * 376.72 / 2.70 = 418.58; the existing
# bars lap shorter, so L = l_0 = 418.58 * 0.70 * 1.50 = 439.51. Top offset
# |(500 - 30) - (300 - 45)| = 215 > 48, so l_v = 30 + 439.51 + (215 - 48) = 636.51.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
set Riprese1.Text8 500
choose Riprese1.Combo15 Inferiore
set Riprese1.Text24 45
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text13 215,00
expect Risultatisup.Text59 213,03
expect Risultatisup.Text15 439,51
expect Risultatisup.Text27 636,51
expect Riprese1.Text18 636,51
