# No axial force, pure bending about both axes: the token force and the turned M1 give the solver a
# load it can balance, and it leaves its result for the four anchors.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normale
choose Ancoraggi1.Combo7 Rotopercussione
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo12 classe 4.6
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
set Ancoraggi1.Text33 250
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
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
