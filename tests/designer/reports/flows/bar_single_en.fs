# One 8 mm bar bonded with the epoxy resin in a hammer-drilled hole, no edge near, in English under
# English regional settings: 5 kN of tension and 4.2 kN of shear. Pry-out of the single bar takes
# the bond set, the lower: N_Rk,p = 33.78 kN, V_Rk,cp = 2 x 33.78 = 67.56, V_Rd,cp = 45.04; the
# interaction 0.27^1.5 + 0.45^1.5 = 0.44. Worked in the bar verification's own flow.
include report_files.part
include single_bar_en.part
expect Barre2.Text9 33.78
click Barre3.Command2
expect-shell rapporti/ReportPR.xlsx
