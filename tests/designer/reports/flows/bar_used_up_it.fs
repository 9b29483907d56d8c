# One 8 mm bar in the epoxy resin on a non-bearing layer, e1 20 and alpha_M 2, in Italian under
# Italian regional settings, under 25 kN of tension and 1 kN of shear: N_Rd,s = 28,00 / 1,40 =
# 20,00 kN is used up, so the tension leaves the bar no bending resistance, V_Rk,s = 0 and the
# steel shear row fails without bound; the message line says why.
include ../../verification/bar_group/scripts/parts/bars_rx720_it_en.fsi
include report_files.part
choose Barre1.Combo4 C20/25
choose Barre1.Combo1 8
choose Barre1.Combo11 1
choose Barre1.Combo2 Fissaggio con strato non portante
set Barre1.Text1 20
set Barre1.Text2 2
set Barre1.Text10 96
leave Barre1.Text10
set Barre1.Text33 200
leave Barre1.Text33
set Barre1.Text55 25
set Barre1.Text58 1
click Barre3.Command1
expect Barre1.Label35 La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: V_Rd,s = 0
expect Barre3.Text5 20,00
expect Barre3.Text2 > 99
click Barre3.Command2
expect-shell rapporti/RapportoBA.xlsx
