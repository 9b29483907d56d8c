# Each ratio is the acting value as computed over the resistance as its box shows it: a load that
# shows 0.24 may be 2 % over a resistance of 0.24. One rod d 8 class 5.8 in "Forato" (N_Rk 0.6 kN),
# joints filled. Worked by hand; in both languages and regional settings.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
it: choose Muratura.Combo13 ''Forato''
en: choose Muratura.Combo13 ''Hollow brick''
include acting_unrounded.part
# The verdict beside "Calcola" is red: a row above 1 fails.
expect Muratura.Label166.BackColor &H000000FF&
expect Ancoraggi33.Text9 {0.24}
expect Ancoraggi33.Text23 {0.24}
expect Ancoraggi33.Text43 {1.02}
expect Ancoraggi33.Text43.BackColor &H000000FF&
expect Ancoraggi44.Text17 {1.02}
expect Ancoraggi33.Text8 {0.24}
expect Ancoraggi33.Text59 {0.24}
expect Ancoraggi33.Text41 {1.02}
expect Ancoraggi33.Text41.BackColor &H000000FF&
include acting_unrounded_plastered.part
expect Ancoraggi44.Text7 {0.75}
expect Ancoraggi33.Text9 {0.18}
expect Ancoraggi33.Text23 {0.18}
expect Ancoraggi33.Text43 {1.03}
expect Ancoraggi33.Text43.BackColor &H000000FF&
# Just within: 0.1799 / 0.18 = 0.9994, shown 1.00, green.
set Muratura.Text55 0.1799
click Muratura.Command10
expect Ancoraggi33.Text43 {1.00}
expect Ancoraggi33.Text43.BackColor &H0080FF80&
