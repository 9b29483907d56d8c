# A metre of a continuous joint holds 1000 / s bars, typed in English under English regional
# settings: the serviceability example with the new 12 mm bars at 300 and M_Ed 30 (worked by hand in
# bars_per_metre_it.fs). 1000 / 300 = 3.33 bars a layer: A_s = 376.99, S_Ed = 128.47, A_s,nec =
# 295.48, sigma_sd = 340.78, l_b,rqd = 378.64, l_v = 30 + 397.57 = 427.57, N_Rd = 43.52, N_tot,Rd =
# 3.333 x 43.52 = 145.07, V_m = 150.44. Per section over a width of 1000: 3 bars, A_s = 339.29.
lang 1
include serviceability_joint_en.part
include bars_at_300.part
expect Riprese1.Label35 
expect Riprese1.Label40 3.33
expect Riprese1.Label44 3.33
expect Risultatisup.Text63(1) 3.33
expect Risultatisup.Text61 376.99
expect Risultatisup.Text59 128.47
expect Risultatisup.Text60 295.48
expect Risultatisup.Text62 340.78
expect Risultatisup.Text2 378.64
expect Riprese1.Text18 427.57
expect Riprese1.Text21 145.07
expect Riprese1.Text23 150
click Riprese1.Command3
shot bars_per_metre_en
click Riprese1.Command3
include bars_per_section.part
expect Risultatisup.Text61 339.29
expect Riprese1.Text21 143.46
