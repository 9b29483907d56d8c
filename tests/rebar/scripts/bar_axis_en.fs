# The typed covers are clear covers, in English under English regional settings: the joint of the
# Italian flow (type 1 per metre, RX 720 with drilling aid, C25/30, slabs 300 high, existing 12 mm
# at 200 with cover 30, new 16 mm at 200 with cover 40 top and bottom, N_Ed -100, M_Ed 65) gives
# the same numbers with a decimal point: S_Ed = 237.93 with the new bars' axes at 48 mm (229.02
# with the axis at the cover), A_s,eff 1,005.31, and a top cover below its minimum of 40.61.
lang 1
include serviceability_joint_en.part
include bar_axis_joint.part
click Riprese1.Command1
expect Risultatisup.Text59 237.93
expect Risultatisup.Text61 1,005.31
expect Risultatisup.Text60 547.24
expect Risultatisup.Text62 236.67
expect Risultatisup.Text2 350.62
expect Risultatisup.Text11 217.71
expect Risultatisup.Text13 12.00
expect Risultatisup.Text17 40.61
expect Riprese1.Label35 The top concrete cover selected is less than the minimum cover defined in the product certification. Enter value greater than 40.61 mm
set Riprese1.Text24 41
set Riprese1.Text32 41
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 239.03
expect Riprese1.Text18 530.49
