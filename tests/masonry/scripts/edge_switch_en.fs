# Under torsion the shear of a rod may turn from towards an edge to along it as one spacing shrinks,
# and the edge value per rod of the units with holes jumps from 1.5 to 2.5 kN: the edge ratio falls.
# Four rods d 12 A4-70 in "Mattone Doppio UNI" as stretchers (s_cr 240), joints filled, a free edge
# only at c2 130; V_Sd,1 -0.954, V_Sd,2 0.797, M_Sd,3 -0.182; s1 185. Worked by hand; English settings.
lang 1
start
choose Muratura.Combo13 ''Mattone Doppio UNI''
choose Muratura.Combo1 12
choose Muratura.Combo4 Filled with mortar
choose Muratura.Combo12 A4-70
set Muratura.Text20 80
set Muratura.Text45 130
set Muratura.Text50 185
set Muratura.Text58 -0.954
set Muratura.Text70 0.797
set Muratura.Text6 -0.182
# s2 155: I_p = 4 x (0.0925² + 0.0775²) = 0.05825 m², -0.182 / 0.05825 = -3.1245 kN/m. The lower rods
# have V1 = 3.1245 x 0.0775 - 0.954 / 4 = +0.0036 kN towards the edge (0.0073 both), so v = 1.25 +
# 1.25 x 30 / 150 = 1.50 and V_Rd,c = 4 x 1.50 / 2.5 = 2.40. Along the edge the rods' |V2| add up to
# 2 x 0.0898 + 2 x 0.4883 = 1.1561: hypot(0.0073, 1.1561) = 1.1561; 1.1561 / 2.40 = 0.48.
set Muratura.Text54 155
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi22.Text82 1.50
expect Ancoraggi33.Text11 1.16
expect Ancoraggi33.Text12 2.40
expect Ancoraggi33.Text4 0.48
# s2 139: -0.182 / 0.053546 = -3.3989 kN/m, V1 of the lower rods 3.3989 x 0.0695 - 0.2385 = -0.0023:
# nothing points at c2 any more, v = 2.50 and V_Rd,c = 4.00; along the edge 2 x 0.1152 + 2 x 0.5137 =
# 1.2576; 1.2576 / 4.00 = 0.31.
set Muratura.Text54 139
click Muratura.Command10
expect Muratura.Label166 
expect Ancoraggi22.Text82 2.50
expect Ancoraggi33.Text11 1.26
expect Ancoraggi33.Text12 4.00
expect Ancoraggi33.Text4 0.31
