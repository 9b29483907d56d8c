# The boxes of the one 8 mm bar: h_ef 96, the largest depth of the 8 mm bar, in a member 200 thick,
# 5 kN of tension and 4.2 kN of shear.
set Barre1.Text10 96
leave Barre1.Text10
set Barre1.Text33 200
leave Barre1.Text33
set Barre1.Text55 5
set Barre1.Text58 4.2
