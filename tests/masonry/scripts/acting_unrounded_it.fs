# Each ratio is the acting value as computed over the resistance as its box shows it: a load that
# shows 0,24 may be 2 % over a resistance of 0,24. One rod d 8 class 5.8 in "Forato" (N_Rk 0.6 kN),
# joints filled. Worked by hand; Italian settings.
lang 3
start
choose Muratura.Combo11 1
choose Muratura.Combo13 ''Forato''
choose Muratura.Combo4 Posa con malta
set Muratura.Text20 80
# N_Rd,p = N_Rd,b = 0.6 x 1 / 2.5 = 0.24; N_Sd 0.2449 shows 0.24, and 0.2449 / 0.24 = 1.0204: 1.02,
# red (the shown 0.24 / 0.24 read a green 1.00).
set Muratura.Text55 0.2449
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi33.Text9 0,24
expect Ancoraggi33.Text23 0,24
expect Ancoraggi33.Text43 1,02
expect Ancoraggi33.Text43.BackColor &H000000FF&
expect Ancoraggi44.Text17 1,02
expect Ancoraggi33.Text8 0,24
expect Ancoraggi33.Text59 0,24
expect Ancoraggi33.Text41 1,02
expect Ancoraggi33.Text41.BackColor &H000000FF&
# Plastered wall, alpha_j 0.75: 0.6 x 0.75 / 2.5 = 0.18; 0.1849 shows 0.18, and 0.1849 / 0.18 =
# 1.0272: 1.03, red.
click Muratura.Check3
# A plastered wall sets the fixture over a bearing layer, whose e1 the run asks for.
set Muratura.Text1 10
set Muratura.Text55 0.1849
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi44.Text7 0,75
expect Ancoraggi33.Text9 0,18
expect Ancoraggi33.Text23 0,18
expect Ancoraggi33.Text43 1,03
expect Ancoraggi33.Text43.BackColor &H000000FF&
# Just within: 0.1799 / 0.18 = 0.9994, shown 1.00, green.
set Muratura.Text55 0.1799
click Muratura.Command10
expect Ancoraggi33.Text43 1,00
expect Ancoraggi33.Text43.BackColor &H0080FF80&
