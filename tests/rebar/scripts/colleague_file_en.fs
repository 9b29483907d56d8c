# A colleague's Italian project in an English session under English regional settings: the
# serviceability joint of calculate_it.fs opens from its Italian file and calculates to the same
# figures with a decimal point (S_Ed 218.04, A_s,nec 501.49, l_v 502.00). Its minimum cover is the
# certified rule that the cover help states: hammer drilling with a drilling aid,
# c_min = 30 + 0.02 x 502.00 = 40.04 mm, above 2 x 12 = 24, below the 45 typed. Save gives the
# project the English extension.
lang 1
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Text5 50
expect Riprese1.Combo3 C25/30
expect Riprese1.Combo7 With drilling aid
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 218.04
expect Risultatisup.Text60 501.49
expect Riprese1.Text18 502.00
expect Risultatisup.Text17 40.04
click Riprese1.Image15
expect Help4REN.Visible True
expect Help4REN.Width 9600
answer save joint
click MDIForm1.Salva
expect-lines joint.RebarENTernu 50
expect-nofile joint.RebarITATernu.RebarENTernu
