# alpha2 takes half the clear spacing between the bars: the joint of the serviceability example
# (opened from its Italian file in the Italian run, typed in the English one) with the new top bars,
# 12 mm, at 60 instead of 200 (cover 45). The clear spacing 60 - 12 = 48, half of it 24, is below
# the cover: c_d = 24, alpha2 = 1 - 0.15 x (24 - 12)/12 = 0.85 (half the centre spacing, 30, would
# give 0.78). The existing 12 mm bars at 200 (cover 30): (200 - 12)/2 = 94 above the cover,
# c_d = 30, alpha2 = 1 - 0.15 x 18/12 = 0.775, shown 0.78.
include serviceability_joint_it_en.part
set Riprese1.Text11 60
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text5 {0.85}
expect Risultatisup.Text26 {0.78}
