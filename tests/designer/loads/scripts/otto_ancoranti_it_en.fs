# Eight anchors on a stand-off plate: N 80 kN gives 10 kN each; M2 = 3 kNm over the outer columns
# (0.2 m x 3 anchors) takes 5 kN off column 3 and adds 5 kN to column 1. The loads window numbers
# the anchors row by row and skips the empty centre: its fifth box is anchor 6 (row 2, column 3).
# All in tension: the cone covers the whole ring, (105 + 200 + 105)², the centre being reached.
include parts/rods_4xM8_it_en.fsi
choose Ancoraggi1.Combo11 8
set Ancoraggi1.Text14 400
set Ancoraggi1.Text13 400
it: choose Ancoraggi1.Combo2 Fissaggio distanziato senza serraggio
en: choose Ancoraggi1.Combo2 Stand-off fixing without clamping
set Ancoraggi1.Text55 80
set Ancoraggi1.Text4 3
# The most loaded anchor takes 15 kN against N_Rd,s = 18 / 1.5 = 12 kN: 1.25, red. No shear acts,
# so the shear rows, computed all the same, verify nothing: that no steel shear resistance is left
# beside this tension does not stop the run.
click Ancoraggi3.Command1
expect Ancoraggi3.Frame2.Visible False
expect Ancoraggi3.Text13 {15.00}
expect Ancoraggi3.Text5 {12.00}
expect Ancoraggi3.Text42 {1.25}
expect Ancoraggi3.Text42.BackColor &H000000FF&
expect Ancoraggi1.Label35 
expect Soll.Text14 {15.00}
expect Soll.Text1 {10.00}
expect Soll.Text4 {5.00}
expect Soll.Text2 {15.00}
expect Soll.Text11 {5.00}
expect Soll.Text10 {15.00}
expect Soll.Text8 {10.00}
expect Soll.Text9 {5.00}
expect Ancoraggi4.Text13 {15.00}
expect Ancoraggi4.Text9 {80.00}
expect Ancoraggi4.Text11 {1,681.00}
# With a shear the steel shear check is needed, and no resistance is left for it: the run
# completes, the steel shear row fails with "> 99" and the message line says why.
set Ancoraggi1.Text58 1
click Ancoraggi3.Command1
it: expect Ancoraggi1.Label35 La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: V_Rd,s = 0
en: expect Ancoraggi1.Label35 The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0
expect Ancoraggi3.Text2 > 99
expect Ancoraggi3.Text2.BackColor &H000000FF&
expect Ancoraggi3.Text42 {1.25}
