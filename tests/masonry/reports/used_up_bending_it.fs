# Four rods d 8 class 5.8 in solid brick over a non-bearing layer (e1 10 mm), s1 100, s2 200,
# N_Sd 48 kN and V_Sd,1 1 kN, in Italian under Italian regional settings: 12 kN on each rod against
# N_Rd,s = 18 / 1,5 = 12,00 leaves no bending resistance, M_Rk,s = 19 (1 - 12 / 12) = 0, so
# V_Rd,s = 0: the steel shear row fails without bound, the message line says why, every other row
# is shown and the report is written with the same values. Worked by hand.
lang 3
include report_files.part
start
choose Muratura.Combo2 Fissaggio con strato non portante
include ../scripts/used_up_bending.part
expect Muratura.Label166 La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: V_Rd,s = 0
expect Muratura.Label166.BackColor &H0000FFFF&
# Steel shear: 1 kN over four rods, 0,25 against 0,00.
expect Ancoraggi33.Text6 0,25
expect Ancoraggi33.Text49 0,00
expect Ancoraggi33.Text2 > 99
expect Ancoraggi33.Text2.BackColor &H000000FF&
expect Ancoraggi22.Text47 0,00
expect Ancoraggi22.Text49 0,00
expect Ancoraggi22.Text17 > 99
# Every other row: steel 12,00 / 12,00 = 1,00, green; brick breakout 48 / (1,5 x 2 / 2,5) = 40,00
# (s2 at s_cr,N 160: two rows apart); local brick failure 1,00 / 1,20 = 0,83; pushing out of one
# brick by the two rods of a row (s1 100 below l_b 240), 0,50 / (2 x 28800 x 0,1 / 1000 / 2,5 =
# 2,30) = 0,22.
expect Ancoraggi33.Text42 1,00
expect Ancoraggi33.Text42.BackColor &H0080FF80&
expect Ancoraggi33.Text41 40,00
expect Ancoraggi33.Text3 0,83
expect Ancoraggi33.Text19 0,22
# Together: 40,00 and a shear ratio without bound.
expect Ancoraggi33.Text14 40,00
expect Ancoraggi33.Text15 > 99
expect Ancoraggi33.Text1 > 99
expect Ancoraggi33.Text1.BackColor &H000000FF&
expect Muratura.Command4.Visible True
expect Muratura.Command2.Visible True
click Muratura.Command2
expect-shell rapporti/RapportoM.xlsx
