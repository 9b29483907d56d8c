# Four rods in the double UNI brick (f_b 18.3 N/mm², a point form in the window) next to one edge,
# c2 150, with N_Sd 1.43 kN and V_Sd,1 1.5 kN typed with decimals, exported in Italian under
# Italian regional settings: every number a number, the edge row named after c2, the only edge,
# and the combined check against 1,0, the limit of the units other than the solid brick.
lang 3
include report_files.part
start
choose Muratura.Combo13 ''Mattone Doppio UNI''
expect Muratura.Text17 18.3
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 1,43
set Muratura.Text58 1,5
set Muratura.Text45 150
click Muratura.Command10
expect Muratura.Text55 1.43
expect Ancoraggi33.Frame1.Visible True
expect Ancoraggi22.symbolText77 c2
click Muratura.Command2
expect-shell rapporti/RapportoM.xlsx
