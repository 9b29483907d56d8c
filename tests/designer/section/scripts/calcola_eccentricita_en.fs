# The same design in English under English regional settings, with the moment given only by the
# eccentricity of the axial force: e_N,1 = 100 mm with N = 10 kN takes 1 kNm off M2, so the solver
# runs in the plain orientation (ex 0.1 m, target +M2 = -1E6 N mm).
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 10
set Ancoraggi1.Text19 100
expect Ancoraggi3.Command1 Calculate
click Ancoraggi3.Command1
expect-beeps 0
expect-started elaboratore
expect-lines 1.in 53
expect-file 1.in 5 -10000
expect-file 1.in 7 0.1
expect-file 1.in 9 0
expect-file 1.in 52 -1000000
expect-lines cur.out 5
