# The same rods with a shear V_Sd,1 of 2 kN as well, exported in English under English regional
# settings: every sheet is written; without edges the brick edge needs no check.
lang 1
include report_files.part
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
set Muratura.Text58 2
click Muratura.Command10
expect Ancoraggi33.Frame1.Visible True
expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Label48.Visible False
click Muratura.Command2
expect-shell rapporti/ReportB.xlsx
