# The rods of report/used_up_bending_it.fs in English under English regional settings: the steel
# shear row fails without bound and the message line says why, in English; the details show the
# same values.
lang 1
start
choose Muratura.Combo2 With non-bearing layer
include used_up_bending.part
expect Muratura.Label166 The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0
expect Muratura.Label166.BackColor &H0000FFFF&
expect Ancoraggi33.Text6 0.25
expect Ancoraggi33.Text49 0.00
expect Ancoraggi33.Text2 > 99
expect Ancoraggi33.Text2.BackColor &H000000FF&
expect Ancoraggi33.Text42 1.00
expect Ancoraggi33.Text41 40.00
expect Ancoraggi33.Text15 > 99
expect Ancoraggi33.Text1 > 99
expect Ancoraggi33.Text1.BackColor &H000000FF&
click Muratura.Command4
expect Ancoraggi22.Visible True
expect Ancoraggi22.Text47 0.00
expect Ancoraggi22.Text49 0.00
expect Ancoraggi22.Text13 0.25
expect Ancoraggi22.Text17 > 99
# A new input clears the message line with the results.
set Muratura.Text55 40
expect Muratura.Label166 
expect Ancoraggi33.Text2 
# 10 kN on each rod leaves M_Rk,s = 19 (1 - 10 / 12) = 3.167 Nm; V_Rk,s = 3.167 / (4 + 10) =
# 0.226, shown 0.23; V_Rd,s = 0.23 / 1.25 = 0.184, shown 0.18; 0.25 / 0.18 = 1.39.
click Muratura.Command10
# The verdict beside "Calcola" is red: a row at 1.39 fails.
expect Muratura.Label166.BackColor &H000000FF&
expect Ancoraggi22.Text47 0.23
expect Ancoraggi33.Text49 0.18
expect Ancoraggi33.Text2 1.39
