# The rods in the compressed zone of the plate carry nothing: the concrete under the plate takes all
# the compression (ETAG 001 Annex C 4.2.1 c), in each language under its regional settings. Four M24
# rods of class 8.8 on a 300 x 300 plate of C20/25 (fcd = 20 / 1.5 x 0.85 = 11.333), N 0, M1 = M2 =
# 35.71 kNm. Worked out on its own (Newton on the three unknowns of the plane with the
# parabola-rectangle integrated exactly over the plate, the rods at (50, 50) ... (250, 250) elastic
# to f_yk 640 in tension and nothing in compression): the compressed corner at 0.0027252, the plane
# falling by 1.04259e-5 per mm along each axis; the far rod at -0.0024878, 497.56 N/mm2 x 353 =
# 175.64 kN, the two side rods at -0.00040261, 80.52 N/mm2, 28.42 kN, the rod near the compressed
# corner at +0.0016826 with nothing; the concrete carries 232.49 kN, the rods 175.64 + 2 x 28.42 =
# 232.48 kN (the designer's token of 1 N of compression for N 0 and the rounding between). The steel
# check: 175.64 against N_Rd,s = 282 / 1.5 = 188.00, 0.93 and green (a rod that propped the plate
# left 150.37 kN on the far rod and pushed the near one with 75.94 kN: 0.80).
include parts/rods_4xM24_it_en.fsi
set Ancoraggi1.Text3 35.71
set Ancoraggi1.Text4 35.71
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
# M1 and M2 pull row 1 and column 1: the far rod is anchor 1, the near one anchor 4.
expect Soll.Text14 {175.64}
expect Soll.Text1 {28.42}
expect Soll.Text4 {28.42}
expect Soll.Text2 {0.00}
expect Ancoraggi4.Text13 {175.64}
expect Ancoraggi3.Text13 {175.64}
expect Ancoraggi3.Text5 {188.00}
expect Ancoraggi3.Text42 {0.93}
expect Ancoraggi3.Text42.BackColor &H0080FF80&
