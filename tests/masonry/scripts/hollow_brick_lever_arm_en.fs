# One rod d 10 class 5.8 in a hollow unit ("Forato") with dry joints, a bearing layer and
# e1 5.5 mm (above d/2, so with lever arm), edges at c1 120 and c2 130, N_Sd 2, V_Sd,1 1, V_Sd,2 2.
# Every value worked by hand from the design formulas.
lang 1
start
choose Muratura.Combo11 1
choose Muratura.Combo13 ''Hollow brick''
choose Muratura.Combo1 10
choose Muratura.Combo4 Not filled with mortar
choose Muratura.Combo2 With bearing layer (R>30 MPa)
set Muratura.Text1 5.5
set Muratura.Text85 120
set Muratura.Text45 130
set Muratura.Text20 80
set Muratura.Text55 2
set Muratura.Text58 1
set Muratura.Text70 2
click Muratura.Command10
# Steel: N_Rd,s = 29 / 1.5 = 19.333; 2 / 19.333 = 0.103.
expect Ancoraggi33.Text5 19.33
expect Ancoraggi33.Text42 0.10
# Pull-out: dry joints with d_min 80 <= c_min 100, alpha_j 0.75: 1.5 * 0.75 / 2.5 = 0.45; 2 / 0.45 = 4.44.
expect Ancoraggi44.Text7 0.75
expect Ancoraggi33.Text23 0.45
expect Ancoraggi33.Text43 4.44
expect Ancoraggi33.Text43.BackColor &H000000FF&
# One brick pulled out, dry joints: 2 * 250 * 120 * 0.5 * 0.15 / 1000 = 4.5; / 2.5 = 1.8; 2 / 1.8 = 1.11.
expect Ancoraggi44.Text35 4.50
expect Ancoraggi33.Text44 1.11
# Steel shear with lever arm: M_Rk,s = 37 (1 - 2 / 19.333) = 33.172 Nm over 5 + 5.5 mm = 3.159 kN;
# V_Rd,s = 3.16 / 1.25 = 2.528, shown 2.53; V = sqrt(1 + 4) = 2.236 over the shown resistance:
# 2.236 / 2.53 = 0.8838 (the shown 2.24 / 2.53 would give 0.8854, 0.89).
expect Ancoraggi22.Text47 3.16
expect Ancoraggi33.Text49 2.53
expect Ancoraggi33.Text6 2.24
expect Ancoraggi33.Text2 0.88
expect Ancoraggi33.Text2.BackColor &H0080FF80&
# Edges: c1 has only shear along it (2.5 kN, V_Rd,c 1.0, ratio 2.0); c2 has V_Sd,1 towards it:
# v = 1.25 + 1.25 * 30 / 150 = 1.5, V_Rd,c = 0.6, acting sqrt(1 + 4) = 2.236, ratio 3.727 governs.
expect Ancoraggi22.Text82 1.50
expect Ancoraggi22.Text73 -
expect Ancoraggi33.Text11 2.24
expect Ancoraggi33.Text12 0.60
expect Ancoraggi33.Text4 3.73
# Combined with a hollow unit, the unrounded ratios: 4.444 + 3.727 = 8.171, red.
expect Ancoraggi33.Text1 8.17
expect Ancoraggi33.Text1.BackColor &H000000FF&
