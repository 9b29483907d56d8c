# One 8 mm bar bonded with the epoxy resin in a hammer-drilled hole, no edge near, in Italian
# under Italian regional settings, saved as "barra-singola" before the export: 5 kN of tension and
# 4,2 kN of shear, every check satisfied. Steel 5 / 20,00 = 0,25, cone 5 / 26,39 = 0,19, shear
# steel 4,2 / 9,33 = 0,45, the interaction 0,27^1,5 + 0,45^1,5 = 0,44. Worked by hand in the bar
# verification's own flow (rx720_hammer_it_en.fs).
include ../../verification/bar_group/scripts/parts/bars_rx720_it_en.fsi
include report_files.part
choose Barre1.Combo4 C20/25
include ../../verification/bar_group/scripts/parts/bar_8mm_deepest_it_en.fsi
set Barre1.Text55 5
set Barre1.Text58 4.2
answer msgbox ok
answer save barra-singola
click MDIForm1.Salva
expect-lines barra-singola.ternuBA 38
click Barre3.Command1
expect Barre3.Text42 0,25
expect Barre3.Text43 0,19
expect Barre3.Text2 0,45
expect Barre3.Text1 0,44
click Barre3.Command2
expect-shell rapporti/RapportoBA.xlsx
