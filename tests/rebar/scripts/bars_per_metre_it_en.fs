# A metre of a continuous joint holds 1000 / s bars. The serviceability example (type 1, per metre,
# RX 720 with drilling aid, C25/30; existing h 300 with 12 mm bars at 200, cover 30; new h 300 with
# 12 mm bars, cover 45, axes at 51), opened from its Italian file in the Italian run and typed in the
# English one, with the new bars at 300 and M_Ed 30.
# 1000 / 300 = 3.33 bars a layer (the strip with side covers would count trunc((1000 - 90 - 12) /
# 300) + 1 = 3): A_s = A_i = 3.333 x pi 12^2 / 4 = 376.99. Pure bending: 500 x^2 + 15 x 753.98 x -
# 15 x 376.99 x (249 + 51) = 0 gives x = 48.027, J_x = 1000 x^3 / 3 + 15 x 376.99 ((x - 51)^2 +
# (249 - x)^2) = 2.65377e8, sigma_s = 15 x 30e3 x 200.973 / J_x = 0.340790 kN/mm^2: S_Ed = 128.47,
# A_s,nec = 128.47 / 434.78 x 1000 = 295.48, sigma_sd = 128.47 x 1000 / 376.99 = 340.78, l_b,rqd =
# 3 x 340.78 / 2.70 = 378.64, l_0 = 378.64 x 0.70 x 1.5 = 397.57 (the existing bars, 5 a metre,
# lap 283.21); l_v = 30 + 397.57 = 427.57; N_Rd = pi 12 x 427.57 x 2.70 / 1000 = 43.52, N_tot,Rd =
# 3.333 x 43.52 = 145.07; V_m = 3.333 x 1.2 (16^2 - 12^2) pi 427.57 / 4000 = 150.44.
include serviceability_joint_it_en.part
include bars_at_300.part
expect Riprese1.Label35 
expect Riprese1.Label40 {3.33}
expect Riprese1.Label44 {3.33}
expect Risultatisup.Text63(1) {3.33}
it: expect Risultatiinf.Text63(1) 3,33
expect Risultatisup.Text61 {376.99}
expect Risultatisup.Text59 {128.47}
expect Risultatisup.Text60 {295.48}
expect Risultatisup.Text62 {340.78}
expect Risultatisup.Text2 {378.64}
it: expect Risultatisup.Text15 397,57
expect Riprese1.Text18 {427.57}
it: expect Risultatisup.Text19 43,52
expect Riprese1.Text21 {145.07}
expect Riprese1.Text23 150
# The same joint per section over a real width of 1000 keeps the count of that width, 3 bars:
# A_s = 339.29, x = 46.011, S_Ed = 127.91, sigma_sd = 376.99, l_b,rqd = 418.88, l_0 = 418.88 x 0.70
# x 1.5 = 439.82, l_v = 469.82, N_Rd = 47.82, N_tot,Rd = 3 x 47.82 = 143.46.
en: click Riprese1.Command3
en: shot bars_per_metre_en
en: click Riprese1.Command3
include bars_per_section.part
expect Risultatisup.Text61 {339.29}
it: expect Risultatisup.Text59 127,91
it: expect Riprese1.Text18 469,82
expect Riprese1.Text21 {143.46}
