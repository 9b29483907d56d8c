# In each language under its regional settings. A nearly uniaxial column base: N = 10 kN of tension,
# M1 = 1 kNm and M2 = 0.015 kNm, a moment ratio of 1.5 %. The solver balances it and the designer
# accepts the state: no message, the four rods' tensions in the loads window. The state worked out
# on its own (the parabola-rectangle of fcd = 17 integrated over the plate and the bilinear law of
# class 4.6) gives the rods on the side that M1 pulls 5.27 and 5.24 kN (M2 loads the one farther
# along axis 1 a little more), the other row 1.13 and 1.09 kN.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 10
set Ancoraggi1.Text3 1
set Ancoraggi1.Text4 0.015
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
expect Soll.Text14 {5.27}
expect Soll.Text1 {5.24}
expect Soll.Text4 {1.13}
expect Soll.Text2 {1.09}
