# Four M8 rods on a non-bearing layer without moment: every anchor takes 24 / 4 = 6 kN and 4 / 4 = 1 kN.
# The resin's values are those of its certificate for this rod (N_Rk,s 18, gamma_Ms 1.5, s_cr,N = 3 h_ef
# = 210, c_cr,sp = (2.5 - 105 / 70) 2 h_ef = 140), V_Rk,s = 2 x 19 (1 - 6 / 12) / (4 + 20) = 0.79 with the
# tension just found; with no edge near, the cone reaches 105 all round: (105 + 100 + 105)² mm².
include parts/rods_4xM8_it_en.fsi
set Ancoraggi1.Text55 24
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect Soll.Visible False
expect Ancoraggi4.Visible False
expect Ancoraggi8.Visible False
expect Soll.Text14 {6.00}
expect Soll.Text1 {6.00}
expect Soll.Text4 {6.00}
expect Soll.Text2 {6.00}
expect Soll.Text11 -
expect Soll.Text9 -
expect Soll.Text17 {1.00}
expect Soll.Text5 {1.00}
expect Soll.Text13 -
expect Ancoraggi4.Text13 {6.00}
expect Ancoraggi4.Text9 {24.00}
expect Ancoraggi4.Text8 {24.00}
expect Ancoraggi4.Text10 {24.00}
expect Ancoraggi4.Text3 {18.00}
expect Ancoraggi4.Text1 {1.50}
expect Ancoraggi4.Text4 {12.00}
expect Ancoraggi4.Text57 {1.80}
expect Ancoraggi4.Text22 {1.80}
expect Ancoraggi4.Text36 {1.80}
expect Ancoraggi4.Text11 {961.00}
expect Ancoraggi4.Text5 {961.00}
expect Ancoraggi4.Text27 {1,444.00}
expect Ancoraggi2.Text48 {1.25}
expect Ancoraggi2.Text47 {0.79}
expect Ancoraggi2.Text57 {2.00}
expect Ancoraggi2.Text51 {1.50}
# No edge near: the concrete edge check is not required and its values read "-".
expect Ancoraggi2.Text83 -
expect Ancoraggi2.Text13 {1.00}
expect Ancoraggi2.Text2 {4.00}
# M8 is certified in non-cracked concrete only: its cracked bond strength reads "-", never 0.00.
expect Ancoraggi8.Text60 -
expect Ancoraggi8.Text61 {15.00}
expect Ancoraggi8.Text62 {210.00}
expect Ancoraggi8.Text63 {105.00}
expect Ancoraggi8.Text17 {210.00}
expect Ancoraggi8.Text16 {105.00}
expect Ancoraggi8.Text26 {140.00}
expect Ancoraggi8.Text25 {280.00}
expect Ancoraggi8.Text14 {19.00}
# 26 kN: 6.5 kN on each anchor, read back in full from its regional text: 2 x 19 (1 - 6.5 / 12) / 24.
set Ancoraggi1.Text55 26
click Ancoraggi3.Command1
expect Ancoraggi4.Text13 {6.50}
expect Ancoraggi2.Text47 {0.73}
set Ancoraggi1.Text55 24
# The same design on a stand-off fixing with clamping: the lever length is e1 alone, 19 / 20.
it: choose Ancoraggi1.Combo2 Fissaggio distanziato con serraggio
en: choose Ancoraggi1.Combo2 Stand-off fixing with clamping
click Ancoraggi3.Command1
expect Ancoraggi2.Text47 {0.95}
expect Soll.Text14 {6.00}
# A compression without moment on the plate laid on the concrete: the plate bears on the concrete,
# which takes it all, and the rods carry none of it (ETAG 001 Annex C 4.2.1 c): 0 on every anchor,
# and the group, pressed without shear, is told to be in compression.
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text55 -24
set Ancoraggi1.Text58 0
click Ancoraggi3.Command1
expect-nofile 1.in
it: expect Ancoraggi1.Label35 Attenzione! Ancoranti in compressione
en: expect Ancoraggi1.Label35 Caution! Compressed anchorages
expect Soll.Text14 {0.00}
expect Soll.Text1 {0.00}
expect Soll.Text4 {0.00}
expect Soll.Text2 {0.00}
expect Ancoraggi4.Text13 {0.00}
