# Two M20 rods of class 8.8 100 mm apart under a torsion moment of 6 kNm alone, in Italian under
# Italian regional settings, the eccentricity of N typed with decimals (it changes nothing without
# N). Each rod takes 6000 x 50 / (2 x 50²) = 60 kN, one against the other: pry-out rates each rod
# alone, by its cone, N_Rk,c = 35,94 kN, V_Rk,cp = 2 x 35,94 = 71,88, V_Rd,cp = 47,92 and
# 60 / 47,92 = 1,25. The report says whose shear the pry-out row holds. Worked in the
# verification's own flow.
include ../../verification/scripts/parts/rods_rx720_c30_it_en.fsi
include report_files.part
choose Ancoraggi1.Combo12 classe 8.8
choose Ancoraggi1.Combo1 20
choose Ancoraggi1.Combo11 2
choose Ancoraggi1.Combo2 Senza braccio di leva
include ../../verification/scripts/parts/torsion_pair_boxes.fsi
set Ancoraggi1.Text19 12,5
click Ancoraggi3.Command1
expect Ancoraggi1.Text19 12.5
expect Ancoraggi3.Text7 60,00
expect Ancoraggi3.Text3 1,25
expect Ancoraggi2.Label87 Rk,c
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
