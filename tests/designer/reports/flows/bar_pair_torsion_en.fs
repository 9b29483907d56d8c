# Two 8 mm bars 100 apart in Tenacor ZR LS under a torsion moment of 1 kNm alone, in English under
# English regional settings: each bar takes 1000 x 50 / (2 x 50²) = 10 kN, one against the other,
# so the pry-out rates each bar alone, by its bond set: N_Rk,p = 20.11 x 263.04 / 341.33 = 15.50 kN,
# V_Rk,cp = 2 x 15.50 = 31.00, V_Rd,cp = 20.67 and 10 / 20.67 = 0.48. Worked in the bar
# verification's own flow.
include ../../verification/bar_group/scripts/parts/pair_8mm_it_en.fsi
include report_files.part
set Barre1.Text55 0
set Barre1.Text6 1
click Barre3.Command1
expect Barre2.Text9 15.50
expect Barre3.Text3 0.48
click Barre3.Command2
expect-shell rapporti/ReportPR.xlsx
