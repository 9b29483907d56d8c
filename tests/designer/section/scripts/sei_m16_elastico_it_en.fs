# Six M16 rods of class 4.6 in three rows, RX 720, non-cracked C30/37, h_ef 160 in a member 400
# thick, s1 = s2 = 150, a 300 x 400 x 20 plate, N 0, M1 24 kNm, in each language under its regional
# settings. The rods stay elastic, so the section's own elastic state gives their forces, and the
# far row, in the compressed zone, carries nothing: the concrete under the plate takes the
# compression. Worked out in sei_m16_elastico_it_en.fs: the top rods 31,14 kN, the middle row 12,69
# kN, the far row nothing; the steel check 31,14 against N_Rd,s = 31,50, 0,99 and green.
include parts/rods_4xM16_it_en.fsi
choose Ancoraggi1.Combo11 6
set Ancoraggi1.Text10 160
set Ancoraggi1.Text33 400
set Ancoraggi1.Text13 400
set Ancoraggi1.Text11 20
set Ancoraggi1.Text3 24
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
# The loads window: the top row, the middle row, the far row.
expect Soll.Text14 {31.14}
expect Soll.Text1 {31.14}
expect Soll.Text4 {12.69}
expect Soll.Text2 {12.69}
expect Soll.Text11 {0.00}
expect Soll.Text10 {0.00}
expect Ancoraggi3.Text13 {31.14}
expect Ancoraggi3.Text5 {31.50}
expect Ancoraggi3.Text42 {0.99}
expect Ancoraggi3.Text42.BackColor &H0080FF80&
