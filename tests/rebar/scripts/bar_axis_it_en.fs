# The typed covers are clear covers: every bar axis lies half a diameter further in. The joint of the
# serviceability example, opened from its Italian file in the Italian run and typed in the English
# one, changed: type 1, per metre, "Tenacor RX 720", hammer drilling with drilling aid, C25/30,
# existing and new slab 300 high, existing 12 mm bars at 200 (cover 30), top alignment, good bond,
# new 16 mm bars at 200 with cover 40 top and bottom, N_Ed -100, M_Ed 65.
# Bars: trunc((1000 - 80 - 16) / 200) + 1 = 5 a layer, A_s = 1,005.31 mm². Axes at 40 + 8 = 48:
# A_id = 330,159.29, y_G = 150, J = 2.56378e9, k_s = 51.77 < e = 650: cracked, bottom compressed,
# N 500 beyond the bottom edge; x^3 + 1500 x^2 + 117,621.2 x - 19,525,847 = 0 gives x = 80.011;
# S_n = 500 x^2 + 15 x 1,005.31 ((x - 48) - (252 - x)) = 1,090,061, sigma_c = -100 x / S_n,
# sigma_s = 15 sigma_c (x - 252) / x = 0.236668 kN/mm²: S_Ed = 237.93 (229.02 with the axis at the
# cover). A_s,nec = 237.93 / 434.78 x 1000 = 547.24; sigma_sd = 237.93 x 1000 / 1,005.31 = 236.67;
# l_b,rqd = 4 x 236.67 / 2.70 = 350.62. Existing bars, axes at 36: x = 66.212, S_Ed = 217.71.
# The offset of the lapped bars is |36 - 48| = 12; l_v = 30 + 427.77 x 0.78 x 1.5 = 530.49 asks for
# a top cover of 30 + 0.02 x 530.49 = 40.61, more than the 40 typed: the run ends on that message,
# the result windows keep their values.
include serviceability_joint_it_en.part
include bar_axis_joint.part
click Riprese1.Command1
expect Risultatisup.Text59 {237.93}
expect Risultatisup.Text61 {1,005.31}
expect Risultatisup.Text60 {547.24}
expect Risultatisup.Text62 {236.67}
expect Risultatisup.Text2 {350.62}
expect Risultatisup.Text11 {217.71}
expect Risultatisup.Text13 {12.00}
it: expect Risultatisup.Text63(1) 5,00
expect Risultatisup.Text17 {40.61}
# With covers of 41 the axes lie at 49 (x = 79.913, S_Ed = 239.03), the offset is 13 and the top
# cover passes its minimum of 40.61: the run completes.
it: expect Riprese1.Label35 Il copriferro superiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 40,61 mm
en: expect Riprese1.Label35 The top concrete cover selected is less than the minimum cover defined in the product certification. Enter value greater than 40.61 mm
it: expect Riprese1.ActiveControl Text24
it: expect Riprese1.Command3.Visible False
set Riprese1.Text24 41
set Riprese1.Text32 41
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 {239.03}
it: expect Risultatisup.Text13 13,00
expect Riprese1.Text18 {530.49}
it: expect Riprese1.Label40 5,00
it: expect Riprese1.Command3.Visible True
