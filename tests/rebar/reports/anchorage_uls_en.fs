# An end anchorage (type 3) at the ultimate limit state in English: "Tenacor ZR LS", C35/45,
# top bars of 16 mm, bottom bars of 14 mm, both with a cover of 60 mm, the existing bars locked, advanced
# options set.
lang 1
include report_files.part
put anchorage.RebarENTernu ../fixtures/anchorage_en.RebarENTernu
start
answer open anchorage.RebarENTernu
click MDIForm1.Apri
set Riprese1.Text24 60
set Riprese1.Text32 60
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Command2.Visible True
click Riprese1.Command2
expect-shell rapporti/ReportRebar.xlsx
