# Four rods d 12 A4-70 in "Forato" with filled joints (1.5 kN, s_cr 250; one body 1.5 / 2.5 = 0.60
# kN). The group load meets alpha_g,eff = min(alpha_g, group load / most loaded body's load) bodies,
# rounded down to two decimals with its resistance. Worked by hand; in both languages and regional
# settings.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
it: choose Muratura.Combo13 ''Forato''
en: choose Muratura.Combo13 ''Hollow brick''
include bodies_apart_shear.part
# The verdict beside "Calcola" is red: the local brick at 1.69 fails.
expect Muratura.Label166.BackColor &H000000FF&
expect Ancoraggi22.Text6 {2.24}
expect Ancoraggi22.Text59 {1.34}
expect Ancoraggi22.Text8 {2.27}
expect Ancoraggi22.Text19 {1.69}
expect Ancoraggi33.Text7 {2.27}
expect Ancoraggi33.Text53 {1.34}
expect Ancoraggi33.Text3 {1.69}
expect Ancoraggi33.Text3.BackColor &H000000FF&
include bodies_apart_tension.part
expect Ancoraggi44.Text6 {1.31}
expect Ancoraggi44.Text59 {0.78}
expect Ancoraggi33.Text8 {1.05}
expect Ancoraggi33.Text59 {0.78}
expect Ancoraggi33.Text41 {1.35}
expect Ancoraggi33.Text41.BackColor &H000000FF&
