# The boxes of the two rods 100 mm apart under a torsion moment of 6 kNm alone: h_ef 90 in a member
# 200 thick, a 250 x 100 x 20 plate, no tension.
set Ancoraggi1.Text10 90
set Ancoraggi1.Text33 200
set Ancoraggi1.Text50 100
set Ancoraggi1.Text14 250
set Ancoraggi1.Text13 100
set Ancoraggi1.Text11 20
set Ancoraggi1.Text55 0
set Ancoraggi1.Text6 6
