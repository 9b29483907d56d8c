# The shear's tie force on the chord in tension and an axial tension shared by statics, typed in
# English under English regional settings: the joint of the Italian flow (type 1 per metre, slabs 300
# high, existing 12 mm at 150 with cover 30, new 16 mm at 150 with cover 40, strut angle 22) gives
# the same numbers with a decimal point. M 50 with V -60: the top tie 224.48 + 74.25 = 298.73,
# l_v = 515.66; M -50 with V 60: the same on the bottom. N 500 on 16 mm bars at 100 with covers 40
# and 100: 145.83 on the top and 354.17 at the bottom.
lang 1
include serviceability_joint_en.part
include slab_at_150.part
click Riprese1.Command1
expect Risultatisup.Text59 298.73
expect Risultatisup.Text60 687.08
expect Risultatisup.Text11 281.67
expect Risultatisup.Text27 515.66
expect Risultatiinf.Text59 -36.83
expect Riprese1.Label35 The top concrete cover selected is less than the minimum cover defined in the product certification. Enter value greater than 40.31 mm
set Riprese1.Text5 -50
set Riprese1.Text4 60
click Riprese1.Command1
expect Risultatiinf.Text59 298.73
expect Risultatiinf.Text11 515.66
expect Risultatisup.Text59 -36.83
include axial_tension.part
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 145.83
expect Risultatiinf.Text59 354.17
set Riprese1.Text5 0.01
click Riprese1.Command1
expect Risultatisup.Text59 145.90
expect Risultatiinf.Text59 354.10
