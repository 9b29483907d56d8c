# A rod that propped the plate hid a failed steel check, in each language under its regional
# settings: four M20 rods of class 8.8 in RX 720, non-cracked C30/37 (fcd = 17), h_ef 240 in a
# member 500 thick, s1 = s2 = 200 on a 300 x 300 x 20 plate, N = -130.7 kN (compression), M1 = M2 =
# 39 kNm. Worked out on its own as in compressione_senza_tirafondi_it_en.fs: the compressed corner
# at 0.0026972, the plane falling by 1.08030e-5 per mm along each axis; the far rod at -0.0027043,
# 540.85 N/mm2 x 245 = 132.51 kN; the side rods 26.64 kN, the near rod (+0.0016169) nothing. The
# steel check: N_Rd,s = 196 / 1.5 = 130.67, 132.51 / 130.67 = 1.01 and red; a rod that propped the
# plate left 117.12 kN, 0.90 green.
include parts/rods_4xM24_it_en.fsi
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo1 20
set Ancoraggi1.Text10 240
set Ancoraggi1.Text55 -130.7
set Ancoraggi1.Text3 39
set Ancoraggi1.Text4 39
click Ancoraggi3.Command1
expect-started elaboratore
expect Soll.Text14 {132.51}
expect Soll.Text1 {26.64}
expect Soll.Text4 {26.64}
expect Soll.Text2 {0.00}
expect Ancoraggi4.Text3 {196.00}
expect Ancoraggi3.Text13 {132.51}
expect Ancoraggi3.Text5 {130.67}
expect Ancoraggi3.Text42 {1.01}
expect Ancoraggi3.Text42.BackColor &H000000FF&
