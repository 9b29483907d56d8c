# alpha2 from half the clear spacing, in Italian under Italian regional settings: the joint of the
# serviceability example opened from its file, the new top bars (12 mm) moved to 60 (cover 45).
# c_d = min((60 - 12)/2, 45) = 24: alpha2 = 1 - 0.15 x 12/12 = 0,85; the existing bars at 200 with
# cover 30 keep c_d = 30: 0,775, shown 0,78.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
set Riprese1.Text11 60
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text5 0,85
expect Risultatisup.Text26 0,78
