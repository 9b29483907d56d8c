# l_b,rqd from the values shown beside it: end anchorage (type 3) at the ultimate limit state,
# 400 x 500 per section, "Tenacor RX 720", hammer drilling without aid, C20/25; top 16 mm bars at
# 100 with cover 40 and poor bond (f_bd = 0.7 x 2.3 = 1.61), bottom 20 mm bars at 120 with cover
# 50. sigma_sd shows f_yd = 434.78, and l_b,rqd builds on it: 16 / 4 x 434.78 / 1.61 = 1,080.20
# (1,080.21 from 500 / 1.15 unrounded); the bottom 20 / 4 x 434.78 / 2.30 = 945.17. l_bd =
# 1,080.20 x alpha2 0.78 = 842.56.
it: lang 3
en: lang 1
start
click Riprese1.Option3
include ultimate_anchorage_it_en.part
click Riprese1.Command1
expect Risultatisup.Text62 {434.78}
it: expect Risultatisup.Text1 1,61
expect Risultatisup.Text2 {1,080.20}
expect Risultatisup.Text12 {842.56}
expect Risultatiinf.Text33 {945.17}

