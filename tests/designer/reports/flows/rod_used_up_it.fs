# The M12 rod of class 5.8 on a non-bearing layer, e1 20 and alpha_M 2, under 30 kN of tension and
# a shear V_Sd,2 typed "1,25" (the comma key gives the point), in Italian under Italian
# regional settings: N_Rd,s = 42 / 1,5 = 28,00 kN, so 1 - 30 / 28 < 0 leaves no bending
# resistance, V_Rk,s = 0 and the steel shear row fails without bound; the message line says why.
# Worked in the verification's own flow.
include ../../verification/scripts/parts/anchor_M12_it_en.fsi
include report_files.part
choose Ancoraggi1.Combo2 Fissaggio con strato non portante
set Ancoraggi1.Text1 20
set Ancoraggi1.Text2 2
set Ancoraggi1.Text55 30
set Ancoraggi1.Text70 1,25
click Ancoraggi3.Command1
expect Ancoraggi1.Text70 1.25
expect Ancoraggi3.Text6 1,25
expect Ancoraggi3.Text2 > 99
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
