# One M12 rod of class 5.8 in the epoxy resin on a stand-off fixing with clamping, in Italian under
# Italian regional settings: the lever length is e1 alone, 20 mm, alpha_M 2, and no tension leaves
# the rod its whole bending resistance, the certificate's M0_Rk,s = 65 Nm: V_Rk,s = 2 x 65,00 / 20
# = 6,50 kN. The report prints M0_Rk,s 65,00 beside the drill hole d0 = 14 mm, and the loads table
# the one rod with N 0,00 (not in tension) and V 3,00 kN; the other rows of the window read "-".
include ../../verification/scripts/parts/anchor_M12_it_en.fsi
include report_files.part
choose Ancoraggi1.Combo2 Fissaggio distanziato con serraggio
set Ancoraggi1.Text1 20
set Ancoraggi1.Text2 2
set Ancoraggi1.Text55 0
set Ancoraggi1.Text58 3
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi2.Text47 6,50
expect Ancoraggi8.Text14 65,00
expect Ancoraggi8.Text1 14
expect Soll.Text14 0,00
expect Soll.Text17 3,00
expect Soll.Text1 -
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
