# Bars following the moment diagram, typed in English under English regional settings: the joint
# of the Italian flow (type 5, RX 720 with drilling aid, C25/30, h 300, 12 mm bars at 200 with covers
# 45, M 50, extent 300) shifts the extent by a_l = 283.78: l_v = 300 + 283.78 + 128.53 = 712.31, and
# the total bond resistance 5 x 72.50 = 362.50 kN.
lang 1
include serviceability_joint_en.part
click Riprese1.Option5
set Riprese1.Text5 50
set Riprese1.Text14 300
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text18 229.31
expect Risultatisup.Text20 283.78
expect Risultatisup.Text27 712.31
expect Riprese1.Text18 712.31
expect Riprese1.Text21 362.50
expect Riprese1.Label73 Total bond resistance
expect Riprese1.Label95 Total bond resistance
shot results_type5_en
click Riprese1.Image32
expect Help15REN.Visible True
shot help15_en
click Riprese1.Image34
expect Help16REN.Visible True
shot help16_en
