# The levers of the shears for the torsion, e_V,1 and e_V,2, take their sign typed, pasted and from
# a project file, and the sign changes the forces as the statics say. Worked by hand; in both
# languages and regional settings.
it: lang 3
en: lang 1
start
include signed_eccentricities.part
expect Muratura.Text5 -50
click Muratura.Command10
expect Ancoraggi33.Text6 {2.00}
expect Ancoraggi33.Text49 {7.20}
expect Ancoraggi33.Text2 {0.28}
# Pasted right of the centroid, e_V,2 50 takes the 0.1 kNm away: M_t = 0, 1 kN on each rod,
# 1 / 7.20 = 0.139.
set Muratura.Text5 50
click Muratura.Command10
expect Ancoraggi33.Text6 {1.00}
expect Ancoraggi33.Text2 {0.14}
# A negative value pasted stays, with its sign, and gives the numbers of the typed one.
set Muratura.Text5 -50
expect Muratura.Text5 -50
click Muratura.Command10
expect Ancoraggi33.Text6 {2.00}
# e_V,1 takes the minus key as well; a minus after the first digit is refused.
type Muratura.Text88 -3
type Muratura.Text88 -0
expect Muratura.Text88 -30
# Saved and opened again, the negative levers come back and give the same numbers.
it: answer save segni.MurTernu
en: answer save segni.BTernu
click MDIForm1.Salva
it: expect-file segni.MurTernu 27 -30
it: expect-file segni.MurTernu 28 -50
en: expect-file segni.BTernu 27 -30
en: expect-file segni.BTernu 28 -50
set Muratura.Text5 
set Muratura.Text88 
answer msgbox discard
it: answer open segni.MurTernu
en: answer open segni.BTernu
click MDIForm1.Apri
expect Muratura.Text5 -50
expect Muratura.Text88 -30
click Muratura.Command10
expect Ancoraggi33.Text6 {2.00}
expect-beeps 0
