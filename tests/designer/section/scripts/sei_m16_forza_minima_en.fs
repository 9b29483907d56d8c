# The six M16 rods of the elastic-section flow with an axial force of 1e-10 kN (1e-7 N) typed into
# N: a force that small is taken as it is, not refused by the section solver, and the rods carry
# what they carry at N 0 (31.14 kN on the top rods, worked out in sei_m16_elastico_it_en.fs).
include parts/rods_4xM16_it_en.fsi
choose Ancoraggi1.Combo11 6
set Ancoraggi1.Text10 160
set Ancoraggi1.Text33 400
set Ancoraggi1.Text13 400
set Ancoraggi1.Text11 20
set Ancoraggi1.Text3 24
set Ancoraggi1.Text55 0.0000000001
click Ancoraggi3.Command1
expect-started elaboratore
expect Soll.Text14 31.14
expect Soll.Text4 12.69
expect Soll.Text11 0.00
expect Ancoraggi3.Text13 31.14
