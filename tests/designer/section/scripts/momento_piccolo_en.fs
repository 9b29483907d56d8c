# A moment of a few newton-metres beside a real axial force (the rounding of a load combination):
# N = 10 kN of tension with M1 = 0.003 kNm. The solver balances it and the designer accepts the
# state: no message, the stresses of the four rods in "cur.out".
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 10
set Ancoraggi1.Text3 0.003
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-started elaboratore
expect-lines cur.out 5
expect-file cur.out 5                     sigmas
