# Bars following the moment diagram (type 5): the extent of the load is read on the envelope before
# its shift a_l, and the program shifts it by a_l as it shifts the force at the joint (EN 1992-1-1
# 9.2.1.3). The serviceability example (RX 720 with drilling aid, C25/30, h 300, 12 mm bars at 200
# with covers 45, axes at 51 and 249), opened from its Italian file in the Italian run and typed in
# the English one, under M 50: x = 56.365, the top tie 218.041 kN (shown 218.04), d* = 50,000 /
# 218.041 = 229.31, a_l = 229.31 / (2 tan 22°) = 283.78; sigma_sd = 385.58, l_b,rqd = 3 x 385.58 /
# 2.70 = 428.42, l_b,min = 0.3 x 428.42 = 128.53, alpha2 = 1 - 0.15 x 33 / 12 = 0.59 clipped to
# 0.70, l_bd = 299.89. With an extent of 300: l_v = 300 + 283.78 + 128.53 = 712.31 (the unshifted
# 300 + 128.53 = 428.53 fell short of l_bd + a_l = 583.67); c_min = 30 + 0.02 x 712.31 = 44.25.
# N_Rd = pi 12 x 712.31 x 2.70 / 1000 = 72.50 and the total bond resistance 5 x 72.50 = 362.50 kN,
# more than the 565.49 x 434.78 / 1000 = 245.87 kN that the bars carry: the box says what it is.
include serviceability_joint_it_en.part
click Riprese1.Option5
set Riprese1.Text5 50
set Riprese1.Text14 300
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text18 {229.31}
expect Risultatisup.Text20 {283.78}
it: expect Risultatisup.Text3 128,53
it: expect Risultatisup.Text12 299,89
expect Risultatisup.Text27 {712.31}
it: expect Risultatisup.Text17 44,25
it: expect Risultatisup.Text19 72,50
expect Riprese1.Text18 {712.31}
expect Riprese1.Text21 {362.50}
it: expect Riprese1.Label73 Resistenza aderenza totale
en: expect Riprese1.Label73 Total bond resistance
it: expect Riprese1.Label95 Resistenza aderenza totale
en: expect Riprese1.Label95 Total bond resistance
it: shot risultati_tipo5_it
en: shot results_type5_en
click Riprese1.Image32
it: expect Help15R.Visible True
it: shot help15_it
en: expect Help15REN.Visible True
en: shot help15_en
click Riprese1.Image34
it: expect Help16R.Visible True
it: shot help16_it
en: expect Help16REN.Visible True
en: shot help16_en
