# A stand-off fixing without clamping takes its tensions from the linear distribution: 24 / 4 = 6 kN
# plus or minus 2 kNm / (0.1 m x 2 anchors) = 10 kN, so row 1 (anchors 1 and 2) carries 16 kN and
# row 2 is pressed with 4 kN. Only row 1 is in tension: its cone reaches 105 beyond it on three sides,
# (105 + 100 + 105) x (105 + 105) mm²; splitting 140: (140 + 100 + 140) x (140 + 140). The tension
# of 16 kN exceeds N_Rd,s = 12 kN, so no steel shear resistance is left: V_Rk,s 0, never below.
include parts/rods_4xM8_it_en.fsi
it: choose Ancoraggi1.Combo2 Fissaggio distanziato senza serraggio
en: choose Ancoraggi1.Combo2 Stand-off fixing without clamping
set Ancoraggi1.Text55 24
set Ancoraggi1.Text3 2
set Ancoraggi1.Text58 4
# The tension takes the whole steel resistance: no steel shear resistance is left. The run
# completes with every row; the steel shear row fails, "> 99" in red, and the message line says why.
click Ancoraggi3.Command1
it: expect Ancoraggi1.Label35 La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: V_Rd,s = 0
en: expect Ancoraggi1.Label35 The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0
expect Ancoraggi3.Text2 > 99
expect Ancoraggi3.Text2.BackColor &H000000FF&
expect-nofile 1.in
expect Soll.Text14 {16.00}
expect Soll.Text1 {16.00}
expect Soll.Text4 {-4.00}
expect Soll.Text2 {-4.00}
expect Soll.Text11 -
expect Soll.Text62 {1.00}
expect Ancoraggi4.Text13 {16.00}
expect Ancoraggi4.Text9 {32.00}
expect Ancoraggi4.Text11 {651.00}
expect Ancoraggi4.Text5 {651.00}
expect Ancoraggi4.Text27 {1,064.00}
expect Ancoraggi2.Text47 {0.00}
expect Ancoraggi2.Text2 {4.00}
# Every anchor pressed and no shear: the status line warns, and nothing of the earlier run stays.
set Ancoraggi1.Text55 -24
set Ancoraggi1.Text3 0
set Ancoraggi1.Text58 0
click Ancoraggi3.Command1
expect-beeps 1
it: expect Ancoraggi1.Label35 Attenzione! Ancoranti in compressione
en: expect Ancoraggi1.Label35 Caution! Compressed anchorages
expect Soll.Text14 {-6.00}
expect Ancoraggi4.Text13 {0.00}
expect Ancoraggi4.Text11 
expect Ancoraggi2.Text13 
