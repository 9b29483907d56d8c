# A language file with a code other than Italian or English: the program speaks English, and its
# report is the English one. Two rods in shear only, between two confined edges c1 and c2 of
# 150 mm: neither the brick edge nor the pushing out of one brick needs a check.
lang 2
include report_files.part
start
choose Muratura.Combo11 2
expect Muratura.Text54.Locked True
set Muratura.Text50 100
set Muratura.Text20 50
set Muratura.Text58 2
set Muratura.Text85 150
set Muratura.Text45 150
choose Muratura.Combo6 Confined
choose Muratura.Combo7 Confined
click Muratura.Command10
expect Ancoraggi33.Frame5.Visible False
expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Label48.Visible True
click Muratura.Command2
expect-shell rapporti/ReportB.xlsx
