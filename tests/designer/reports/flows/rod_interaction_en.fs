# One M12 rod 100 mm from one edge in cracked C20/25 under 10 kN of tension and 5 kN of shear
# towards the edge, in English under English regional settings. The pry-out of the group takes the
# lower of its resistances, the combined pull-out one, N_Rk,p = 21.20 kN: V_Rd,cp = 2 x 21.20 /
# 1.5 = 28.27. The interaction, governed by neither steel row, takes the exponent 1.5:
# (10 / 11.78)^1.5 + (5 / 9.75)^1.5 = 1.15. Worked in the verification's own flow.
include ../../verification/scripts/parts/anchor_M12_it_en.fsi
include report_files.part
set Ancoraggi1.Text58 -5
click Ancoraggi3.Command1
expect Ancoraggi3.Text1 1.15
expect Ancoraggi3.Label2 1.5
expect Ancoraggi2.Text9 21.20
click Ancoraggi3.Command2
expect-shell rapporti/ReportTR.xlsx
