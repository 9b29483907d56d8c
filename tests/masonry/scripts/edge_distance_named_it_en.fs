# The row of the edge distance names what its distance is: the edge, or the vertical joint or the
# unit that comes nearer than it in the solid brick. Worked by hand; in both languages and regional
# settings.
it: lang 3
en: lang 1
start
it: choose Muratura.Combo4 Posa con malta
en: choose Muratura.Combo4 Filled with mortar
include edge_distance_named.part
# The verdict beside "Calcola": the local brick, V_Rd,b = 1.50 x 1.00 x 2 / 2.5 = 1.20 against the
# group's 1.00 kN, 0.83, is used more than the edge (0.74), the steel (0.25 / 7.20) and the pushing
# out of one brick (0.50 / 2.30); every check passes.
it: expect Muratura.Label166 Verifica soddisfatta – governa: Locale mattone (taglio), β = 0,83
en: expect Muratura.Label166 Design verified – governing check: Local brick (shear), β = 0.83
expect Ancoraggi22.symbolText77 dmin
expect Ancoraggi22.Text77 {50.00}
expect Ancoraggi22.Text82 {3.39}
expect Ancoraggi22.Text84 {1.36}
expect Ancoraggi33.Text11 {1.00}
expect Ancoraggi33.Text4 {0.74}
# d_min 300: the edge itself, c = 100: V_Rk,c = 9.57517 x 1000 / 1000 = 9.58; 9.58 / 2.5 = 3.832,
# 3.83; 1.00 / 3.83 = 0.26.
set Muratura.Text20 300
click Muratura.Command10
expect Ancoraggi22.symbolText77 c2
expect Ancoraggi22.Text77 {100.00}
expect Ancoraggi22.Text82 {9.58}
expect Ancoraggi33.Text4 {0.26}
# Dry joints with the shear towards the edge: c = min(100, 300, 120 / 1.5 = 80, 60 / 3 = 20) = 20,
# a third of the unit's height: V_Rk,c = 9.57517 x 89.4427 / 1000 = 0.856, 0.86; 0.86 / 2.5 =
# 0.344, 0.34; 1.00 / 0.34 = 2.94, red.
it: choose Muratura.Combo4 Posa a secco
en: choose Muratura.Combo4 Not filled with mortar
click Muratura.Command10
expect Ancoraggi22.symbolText77 hb/3
expect Ancoraggi22.Text77 {20.00}
expect Ancoraggi22.Text82 {0.86}
expect Ancoraggi22.Text84 {0.34}
expect Ancoraggi33.Text4 {2.94}
expect Ancoraggi33.Text4.BackColor &H000000FF&
