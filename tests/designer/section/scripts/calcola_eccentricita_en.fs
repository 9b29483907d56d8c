# The same design in English under English regional settings, with the moment given only by the
# eccentricity of the axial force: e_N,1 = 100 mm with N = 10 kN takes 1 kNm off M2, so the solver
# runs in the plain orientation (ex 0.1 m, target +M2 = -1E6 N mm).
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normal
choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo12 class 4.6
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
set Ancoraggi1.Text33 250
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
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
