# Three M20 rods of class 8.8 in a column, s2 100 mm apart, 100 mm from the edges c1 and c3 on
# either side and 500 mm from c2 above and c4 below. The window draws each side half its edge
# distance beyond the outer rods: a member (100 + 100) / 2 = 100 mm wide and 500 / 2 + 2 x 100 +
# 500 / 2 = 700 mm high, seven times as high as wide, and the report's chart draws it so.
include ../../verification/scripts/parts/rods_rx720_c30_it_en.fsi
include report_files.part
choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 20
choose Ancoraggi1.Combo11 3
choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 90
set Ancoraggi1.Text33 200
set Ancoraggi1.Text85 100
set Ancoraggi1.Text87 500
set Ancoraggi1.Text45 100
set Ancoraggi1.Text46 500
set Ancoraggi1.Text54 100
set Ancoraggi1.Text14 100
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 20
set Ancoraggi1.Text55 30
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
click Ancoraggi3.Command2
expect-shell rapporti/ReportTR.xlsx
