# The governing rows and the exponent of the interaction are decided on the rows' ratios themselves,
# in either language: one M10 rod of class 5.8 in Tenacor GM LS (h_ef 90), non-cracked C20/25, a
# member 300 thick, no edge, N 7 kN and V1 11.11 kN. Steel 7 / (29 / 1.5 = 19.33) = 0.362131 lies
# above the pull-out 7 / (35 / 1.8 = 19.44) = 0.360082, though both show 0.36, and above the cone 7
# / 23.96 = 0.29; the shear steel 11.11 / (15 / 1.25 = 12.00) = 0.925833 above the pry-out 0.19.
# Steel governs both sides, exponent 2: 0.362131² + 0.925833² = 0.131139 + 0.857167 = 0.99, green,
# as the printed method gives (on the shown 0.36 and 0.36 a tie would take 1.5 and a red 0.36^1.5 +
# 0.93^1.5 = 1.11).
include parts/rods_gmls_c20_it_en.fsi
choose Ancoraggi1.Combo1 10
choose Ancoraggi1.Combo11 1
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text33 300
set Ancoraggi1.Text14 110
set Ancoraggi1.Text13 110
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 7
set Ancoraggi1.Text58 11.11
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi1.Text10 {90.00}
expect Ancoraggi3.Text5 {19.33}
expect Ancoraggi3.Text42 {0.36}
expect Ancoraggi3.Text59 {19.44}
expect Ancoraggi3.Text41 {0.36}
expect Ancoraggi3.Text23 {23.96}
expect Ancoraggi3.Text43 {0.29}
expect Ancoraggi3.Text49 {12.00}
expect Ancoraggi3.Text2 {0.93}
expect Ancoraggi3.Text3 {0.19}
expect Ancoraggi3.Text14 {0.36}
expect Ancoraggi3.Text15 {0.93}
expect Ancoraggi3.Label2 2
expect Ancoraggi3.Label5 2
expect Ancoraggi3.Text1 {0.99}
expect Ancoraggi3.Text1.BackColor &H0080FF80&
# The verdict beside "Calcola": the interaction 0.99 is used more than the shear steel 0.93; every check
# passes. A changed input takes it away with the results.
it: expect Ancoraggi3.verdictLine Verifica soddisfatta – governa: Azione combinata, β = 0,99
en: expect Ancoraggi3.verdictLine Design verified – governing check: Combined load, β = 0.99
expect Ancoraggi3.verdictLine.BackColor &H0080FF80&
expect Ancoraggi3.verdictLine.Visible True
set Ancoraggi1.Text55 8
expect Ancoraggi3.Text1 
expect Ancoraggi3.verdictLine 
expect Ancoraggi3.verdictLine.Visible False
