# An axial force of 1E-20 kN beside M1 = 1 kNm: an eccentricity of M1 / NSd = 1E20 m, beyond the
# 1E18 m that the section solver reads. "Calcola" tells the load and the bound, and starts no
# solver; an axial force other than 0 below 1E-33 kN (1E-30 N) is told as too small for the solver.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 0.00000000000000000001
set Ancoraggi1.Text3 1
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The axial force NSd = 1E-20 kN is too small for the moments M1 = 1 kNm and M2 = 0 kNm: their eccentricity M / NSd = 1E+20 m is beyond the largest of 1E+18 m that the base-plate section solver takes. Enter NSd = 0 for bending alone, or a larger axial force. Nothing was calculated.
expect-msgbox-title Caution
expect-nofile 1.in
expect-ended False
expect Ancoraggi1.Text55 0.00000000000000000001
set Ancoraggi1.Text55 -0.0000000000000000000000000000000001
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The axial force NSd = -1E-34 kN is too small for the moments M1 = 1 kNm and M2 = 0 kNm: an axial force other than 0 must be at least 1E-33 kN for the base-plate section solver. Enter NSd = 0 for bending alone, or a larger axial force. Nothing was calculated.
expect-nofile 1.in
# NSd = 0 is bending alone: the solver takes it.
set Ancoraggi1.Text55 0
click Ancoraggi3.Command1
expect-started elaboratore
expect-lines cur.out 5
