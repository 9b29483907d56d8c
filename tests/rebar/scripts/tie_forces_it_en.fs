# The shear's tie force on the chord in tension, whatever the sign of V (EN 1992-1-1 6.2.3 (7)), and
# an axial tension shared by statics about mid-height; the joint opened from its Italian file in the
# Italian run, typed in the English one.
# Type 1 per metre, RX 720 with drilling aid, C25/30, slabs 300 high; existing 12 mm at 150 (cover
# 30, axes 36), new 16 mm at 150 (cover 40, axes 48): 6.67 bars a metre, A_s = 1,340.41 mm².
# M 50 alone: x = 76.752, the top tie 224.48 kN and the compressed bottom bars -36.83; V -60 adds
# 60 / (2 tan 22°) = 74.25 to the top: 298.73 (A_s,nec 687.08, sigma_sd 222.86, l_b,rqd 330.16,
# l_0 386.29); existing 207.42 + 74.25 = 281.67 (sigma_sd 373.58, l_b,rqd 415.09, l_0 485.66);
# l_v = 30 + 485.66 = 515.66, which asks for a cover of 30 + 0.02 x 515.66 = 40.31.
include serviceability_joint_it_en.part
include slab_at_150.part
click Riprese1.Command1
expect Risultatisup.Text59 {298.73}
expect Risultatisup.Text60 {687.08}
it: expect Risultatisup.Text62 222,86
it: expect Risultatisup.Text2 330,16
it: expect Risultatisup.Text15 386,29
expect Risultatisup.Text11 {281.67}
it: expect Risultatisup.Text36 485,66
expect Risultatisup.Text27 {515.66}
expect Risultatiinf.Text59 {-36.83}
# The mirror, M -50 with V 60: the same tie on the bottom chord, the top bars compressed.
it: expect Risultatiinf.Text1 -27,64
it: expect Riprese1.Label35 Il copriferro superiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 40,31 mm
en: expect Riprese1.Label35 The top concrete cover selected is less than the minimum cover defined in the product certification. Enter value greater than 40.31 mm
set Riprese1.Text5 -50
set Riprese1.Text4 60
click Riprese1.Command1
expect Risultatiinf.Text59 {298.73}
it: expect Risultatiinf.Text1 281,67
expect Risultatiinf.Text11 {515.66}
expect Risultatisup.Text59 {-36.83}
# N 500 alone on new 16 mm bars at 100 with covers 40 (top) and 100 (bottom), axes at 252 and 108:
# the bottom takes 500 x 102 / 144 = 354.17, the top 500 x 42 / 144 = 145.83 (not 250 each); the
# existing bars lie symmetric, 250 each. With M 0.01 the top takes (21,000 + 10) / 144 = 145.90.
it: expect Riprese1.Label35 Il copriferro inferiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 40,31 mm
include axial_tension.part
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 {145.83}
expect Risultatiinf.Text59 {354.17}
it: expect Risultatisup.Text11 250,00
it: expect Risultatiinf.Text1 250,00
set Riprese1.Text5 0.01
click Riprese1.Command1
expect Risultatisup.Text59 {145.90}
expect Risultatiinf.Text59 {354.10}
