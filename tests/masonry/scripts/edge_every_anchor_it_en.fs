# Two rods d 10 class 5.8 in "Forato", joints filled, a free edge only at c2 = 150, V_Sd,2 2 kN and
# M_Sd,3 0.2 kNm, s1 100: each rod carries 1 kN up the wall +- 1000 x 0.2 / 100 = 2 kN, so 3 and -1.
# Nothing points at the edge: V_Rk,c = 2.5 kN a rod along the edge, V_Rd,c = 2 x 2.50 / 2.5 = 2.00.
# The edge takes the shear along it of both rods, |3| + |-1| = 4.00 kN (the right column alone
# carried 1): 4.00 / 2.00 = 2.00, red. Worked by hand.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo13 ''Forato''
en: choose Muratura.Combo13 ''Hollow brick''
choose Muratura.Combo11 2
choose Muratura.Combo1 10
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
set Muratura.Text50 100
set Muratura.Text45 150
set Muratura.Text20 80
set Muratura.Text70 2
set Muratura.Text6 0.2
click Muratura.Command10
# The verdict beside "Calcola" is red: a row at 2.00 fails.
expect Muratura.Label166.BackColor &H000000FF&
expect Ancoraggi22.Text82 {2.50}
expect Ancoraggi33.Text11 {4.00}
expect Ancoraggi33.Text12 {2.00}
expect Ancoraggi33.Text4 {2.00}
expect Ancoraggi33.Text4.BackColor &H000000FF&
