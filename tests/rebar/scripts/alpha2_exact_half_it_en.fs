# An exact half of alpha2 rounds up, as by hand, though its double lies just below the half. The
# joint of the serviceability example (opened from its Italian file in the Italian run, typed in the
# English one) at the ultimate state (widths 1000), with the new top bars of 10 mm at 56 in poor
# bond and both covers 50. The clear spacing 56 - 10 = 46, half of it 23, is below the cover:
# c_d = 23, alpha2 = 1 - 0.15 x (23 - 10) / 10 = 0.805, shown 0.81 (the double 0.80499999... would
# show 0.80). f_bd = 0.7 x 2.70 = 1.89; l_b,rqd = 10/4 x 434.78 / 1.89 = 575.11; l_0 = 575.11 x
# 0.81 x 1.50 = 698.76 (with 0.80: 690.13), above l_0,min = 0.3 x 1.5 x 575.11 = 258.80.
include serviceability_joint_it_en.part
it: choose Riprese1.Combo1 Mediocre
en: choose Riprese1.Combo1 Poor
include ultimate_phi10_at_56.part
expect Risultatisup.Text1 {1.89}
expect Risultatisup.Text2 {575.11}
expect Risultatisup.Text5 {0.81}
expect Risultatisup.Text14 {1.50}
expect Risultatisup.Text16 {258.80}
expect Risultatisup.Text15 {698.76}
