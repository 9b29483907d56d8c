# The combined check adds the rows' ratios unrounded. One rod d 8 class 5.8 in the solid brick,
# joints filled, both side edges confined at 150 (no edge check, no pushing out). N_Rd,p = N_Rd,b =
# V_Rd,b = 1.5 / 2.5 = 0.60. Worked by hand; English settings.
lang 1
start
choose Muratura.Combo11 1
choose Muratura.Combo4 Filled with mortar
set Muratura.Text20 50
set Muratura.Text85 150
set Muratura.Text45 150
choose Muratura.Combo6 Confined
choose Muratura.Combo7 Confined
# N_Sd = V_Sd,1 = 0.3629: 0.3629 / 0.60 = 0.60483 in tension and in shear, each row shown 0.60;
# the sum 1.20967 is above the solid brick's 1.2: 1.21, red (the shown 0.60 + 0.60 = 1.20 read green).
set Muratura.Text55 0.3629
set Muratura.Text58 0.3629
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Text43 0.60
expect Ancoraggi33.Text3 0.60
expect Ancoraggi33.Text14 0.60
expect Ancoraggi33.Text15 0.60
expect Ancoraggi33.Text1 1.21
expect Ancoraggi33.Text1.BackColor &H000000FF&
# 0.36 / 0.60 = 0.60 twice: 1.20, at the limit, green.
set Muratura.Text55 0.36
set Muratura.Text58 0.36
click Muratura.Command10
expect Ancoraggi33.Text1 1.20
expect Ancoraggi33.Text1.BackColor &H0080FF80&
