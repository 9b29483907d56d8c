# Four rods d 8 class 5.8 in solid brick with N_Sd 20 kN and M_1,Sd 1 kNm, exported in Italian
# under Italian regional settings: tension only, so the shear and combined sheets hold "-". The
# workbook is read back by the report tests. Saved as "muro" first: the report names that file.
lang 3
include report_files.part
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
answer save muro
click MDIForm1.Salva
expect-lines muro.MurTernu 36
click Muratura.Command10
expect Ancoraggi33.Frame2.Visible False
click Muratura.Command4
expect Ancoraggi44.Visible True
click Ancoraggi88.Command10
expect Soll.Visible True
click Muratura.Command2
expect-shell rapporti/RapportoM.xlsx
expect-beeps 0
# The export ran the verification again; the detail windows go, the results stay.
expect Ancoraggi44.Visible False
expect Ancoraggi88.Visible False
expect Soll.Visible False
expect Ancoraggi33.Text42 0,63
expect Muratura.Command2.Visible True
