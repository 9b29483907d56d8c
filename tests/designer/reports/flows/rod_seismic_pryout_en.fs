# Four M16 rods under 35 kN of shear, seismic category C1 with the gap not filled, in English under
# English regional settings. The report shows beside the seismic pry-out the bond strength it took,
# tau_Rk,seis = 0.68 x 6.5 = 4.42, and its N_Rk = 27.77 x 1.96 x 1.10 = 59.87: 2 x 59.87 / 1.5 =
# 79.83, x 0.50 x 0.75 x 1 = 29.94 and 35 / 29.94 = 1.17. Worked in the verification's own flow.
include ../../verification/scripts/parts/rods_4xM16_c1_it_en.fsi
include report_files.part
click Ancoraggi3.Command1
expect Ancoraggi7.Text16 4.42
expect Ancoraggi3.Text3 1.17
click Ancoraggi3.Command2
expect-shell rapporti/ReportTR.xlsx
