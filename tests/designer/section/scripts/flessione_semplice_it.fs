# No axial force, pure bending about both axes: the token force and the turned M1 give the solver a
# load it can balance, and it leaves its result for the four anchors.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 0
set Ancoraggi1.Text3 3
set Ancoraggi1.Text4 -2
expect Ancoraggi3.Command1 Calcola
click Ancoraggi3.Command1
expect-file 1.in 5  1 
expect-file 1.in 7 -2
expect-file 1.in 9 -3
expect-lines cur.out 5
expect-file cur.out 5                     sigmas
