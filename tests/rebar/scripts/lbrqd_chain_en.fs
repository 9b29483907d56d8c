# l_b,rqd from the values shown beside it, in English under English regional settings: the end
# anchorage of the Italian flow gives 16 / 4 x 434.78 / 1.61 = 1,080.20 on top and 945.17 below.
lang 1
start
click Riprese1.Option3
click Riprese1.Option6
choose Riprese1.Combo6 Rotopercussion
choose Riprese1.Combo3 C20/25
set Riprese1.Text7 400
set Riprese1.Text8 500
set Riprese1.Text12 400
set Riprese1.Text13 500
choose Riprese1.Combo15 Top
choose Riprese1.Combo1 Poor
choose Riprese1.Combo4 16
set Riprese1.Text11 100
set Riprese1.Text24 40
choose Riprese1.Combo9 Good
choose Riprese1.Combo8 20
set Riprese1.Text31 120
set Riprese1.Text32 50
click Riprese1.Command1
expect Risultatisup.Text62 434.78
expect Risultatisup.Text2 1,080.20
expect Risultatisup.Text12 842.56
expect Risultatiinf.Text33 945.17
