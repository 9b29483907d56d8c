# An exact half of alpha2 rounds up, in Italian under Italian regional settings: the joint of the
# serviceability example opened from its file, at the ultimate state (widths 1000), new top bars of
# 10 mm at 56 in poor bond, both covers 50. c_d = min((56 - 10)/2, 50) = 23: alpha2 = 1 - 0,15 x
# 13/10 = 0,805, shown 0,81; l_b,rqd = 10/4 x 434,78 / 1,89 = 575,11; l_0 = 575,11 x 0,81 x 1,50 =
# 698,76 (with 0,80: 690,13).
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
choose Riprese1.Combo1 Mediocre
include ultimate_phi10_at_56.part
expect Risultatisup.Text1 1,89
expect Risultatisup.Text2 575,11
expect Risultatisup.Text5 0,81
expect Risultatisup.Text14 1,50
expect Risultatisup.Text16 258,80
expect Risultatisup.Text15 698,76
