# Four rods d 12 A4-70 in "Forato" with filled joints (1.5 kN, s_cr 250; one body 1.5 / 2.5 = 0.60
# kN). The group load meets alpha_g,eff = min(alpha_g, group load / most loaded body's load)
# bodies, rounded down to two decimals with its resistance. Worked by hand; English settings.
lang 1
start
choose Muratura.Combo13 ''Forato''
choose Muratura.Combo1 12
choose Muratura.Combo4 Filled with mortar
choose Muratura.Combo12 A4-70
set Muratura.Text20 80
# s1 250 and s2 1000: each rod apart, alpha_g 4. V_Sd,1 2 kN with M_Sd,3 1.0625 kNm on I_p = 4 x
# (0.125² + 0.5²) = 1.0625 m²: the top rods carry hypot(0.5 + 0.5, 0.125) = 1.00778 kN, the bottom
# rods 0.125. Group 2.26556; 2.26556 / 1.00778 = 2.248: alpha_g,eff 2.24, V_Rd,b = 1.5 x 2.24 / 2.5 =
# 1.344, 1.34; 2.26556 / 1.34 = 1.69, red (each top rod 1.00778 / 0.60 = 1.68; as four bodies the
# group read 2.27 / 2.40 = 0.95, green).
set Muratura.Text50 250
set Muratura.Text54 1000
set Muratura.Text58 2
set Muratura.Text6 1.0625
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi22.Text6 2.24
expect Ancoraggi22.Text59 1.34
expect Ancoraggi22.Text8 2.27
expect Ancoraggi22.Text19 1.69
expect Ancoraggi33.Text7 2.27
expect Ancoraggi33.Text53 1.34
expect Ancoraggi33.Text3 1.69
expect Ancoraggi33.Text3.BackColor &H000000FF&
# s2 120: the columns act apart (alpha_g 2). N_Sd 0.8, M_Sd,1 0.06 and M_Sd,2 -0.1 kNm: 0.2 +-
# 0.06 / (2 x 0.12) +- 0.1 / (2 x 0.25) gives 0.25, 0.65, -0.25 and 0.15 kN. N+ = 1.05; the right
# column carries 0.65 + 0.15 = 0.80, the left 0.25 (the compressed rod counts 0). 1.05 / 0.80 =
# 1.3125: alpha_g,eff 1.31, N_Rd,b = 1.5 x 1.31 / 2.5 = 0.786, 0.78; 1.05 / 0.78 = 1.35, red (the
# right column 0.80 / 0.60 = 1.33; as two bodies 1.05 / 1.20 = 0.88, green).
set Muratura.Text54 120
set Muratura.Text58 0
set Muratura.Text6 0
set Muratura.Text55 0.8
set Muratura.Text3 0.06
set Muratura.Text4 -0.1
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi44.Text6 1.31
expect Ancoraggi44.Text59 0.78
expect Ancoraggi33.Text8 1.05
expect Ancoraggi33.Text59 0.78
expect Ancoraggi33.Text41 1.35
expect Ancoraggi33.Text41.BackColor &H000000FF&
