# A row's ratio takes the acting value itself over the resistance as shown, in either language:
# three 8 mm bars in Tenacor RX 720 in one column 300 apart, non-cracked C50/60, h_ef 96 in a member
# 260 thick, no edge, N 60.01 kN. Each bar carries 60.01 / 3 = 20.0033 kN, shown 20.00, against
# N_Rd,s = 28 / 1.4 = 20.00: 20.0033 / 20.00 = 1.0002, shown 1.00 and red (the shown values alone
# would give a green 1.00). The other rows pass: the spacing beyond s_cr,N = 288 makes the cone
# three single cones, 73.59 x (2488.32 / 829.44 = 3) = 220.77, / 1.8 = 122.65, 60.01 / 122.65 =
# 0.49; the bond likewise with s_cr,Np = 20 x 8 x (14 / 7.5)^0.5 = 218.60, psi_g = 1 and psi_c 1.10:
# 33.78 x 3 x 1.10 = 111.47, / 1.8 = 61.93, 60.01 / 61.93 = 0.97; splitting is not required.
include parts/bars_rx720_it_en.fsi
choose Barre1.Combo4 C50/60
choose Barre1.Combo1 8
choose Barre1.Combo11 3
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 96
leave Barre1.Text10
set Barre1.Text33 260
leave Barre1.Text33
set Barre1.Text54 300
set Barre1.Text55 60.01
click Barre3.Command1
expect Barre1.Label35 
expect Sollbar.Text1 {20.0033333333333}
expect Barre3.Text13 {20.00}
expect Barre3.Text5 {20.00}
expect Barre3.Text42 {1.00}
expect Barre3.Text42.BackColor &H000000FF&
expect Barre4.Text14 {1.00}
expect Barre4.Text11 {2,488.32}
expect Barre3.Text23 {122.65}
expect Barre3.Text43 {0.49}
expect Barre4.Text5 {1,433.58}
expect Barre4.Text56 {111.47}
expect Barre3.Text59 {61.93}
expect Barre3.Text41 {0.97}
expect Barre3.Text41.BackColor &H0080FF80&
expect Barre3.Text44.Visible False
# The verdict beside "Calcola" fails on the steel row's 1.0002, shown 1,00.
it: expect Barre3.verdictLine Verifica NON soddisfatta – governa: Acciaio (trazione), β = 1,00
en: expect Barre3.verdictLine Design NOT verified – governing check: Steel (tension), β = 1.00
expect Barre3.verdictLine.BackColor &H000000FF&
expect Barre3.verdictLine.Visible True
