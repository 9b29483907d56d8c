# The same joint typed in English under English regional settings, with the load given per
# section of 900 mm (existing) and 800 mm (new member), M_Ed 30 kNm, bottom alignment, covers
# of 60 mm and bottom bars of 10 mm.
lang 1
include report_files.part
start
click Riprese1.Option9
set Riprese1.Text7 900
set Riprese1.Text12 800
set Riprese1.Text5 30
choose Riprese1.Combo6 Rotopercussion
choose Riprese1.Combo3 C25/30
set Riprese1.Text8 300
set Riprese1.Text26 12
set Riprese1.Text36 200
set Riprese1.Text10 30
set Riprese1.Text37 12
set Riprese1.Text39 200
set Riprese1.Text38 30
set Riprese1.Text13 300
choose Riprese1.Combo15 Bottom
choose Riprese1.Combo1 Good
choose Riprese1.Combo4 12
set Riprese1.Text11 200
set Riprese1.Text24 60
choose Riprese1.Combo9 Poor
choose Riprese1.Combo8 10
set Riprese1.Text31 200
set Riprese1.Text32 60
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Command2.Visible True
click Riprese1.Command2
expect-shell rapporti/ReportRebar.xlsx
