# Under torsion the shear of a rod may turn from towards an edge to along it as one spacing shrinks,
# and the edge value per rod of the units with holes jumps from 1.5 to 2.5 kN: the edge ratio falls.
# Worked by hand; in both languages and regional settings.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
it: choose Muratura.Combo13 ''Mattone Doppio UNI''
en: choose Muratura.Combo13 ''Double UNI brick''
include edge_switch.part
# The run completes: its report may be exported.
expect Muratura.Command2.Visible True
expect Ancoraggi22.Text82 {1.50}
expect Ancoraggi33.Text11 {1.16}
expect Ancoraggi33.Text12 {2.40}
expect Ancoraggi33.Text4 {0.48}
# s2 139: -0.182 / 0.053546 = -3.3989 kN/m, V1 of the lower rods 3.3989 x 0.0695 - 0.2385 = -0.0023:
# nothing points at c2 any more, v = 2.50 and V_Rd,c = 4.00; along the edge 2 x 0.1152 + 2 x 0.5137
# = 1.2576; 1.2576 / 4.00 = 0.31.
set Muratura.Text54 139
click Muratura.Command10
expect Ancoraggi22.Text82 {2.50}
expect Ancoraggi33.Text11 {1.26}
expect Ancoraggi33.Text12 {4.00}
expect Ancoraggi33.Text4 {0.31}
