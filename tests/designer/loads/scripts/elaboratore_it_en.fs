# Without lever arm and with a moment the tensions come from the section solver. N = 24 kN with
# M1 = 0.4 kNm leaves every anchor in tension and the concrete unloaded, so the elastic rods share
# them as statics says: 24 / 4 + 0.4 / (2 x 0.1 m) = 8 kN on row 1 (the side that M1 pulls), 4 kN on
# row 2. The certification's shear resistance is taken without lever arm: 9 kN.
include parts/rods_4xM8_it_en.fsi
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text55 24
set Ancoraggi1.Text3 0.4
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect-started elaboratore
expect Ancoraggi1.Label35 
expect Soll.Text14 {8.00}
expect Soll.Text1 {8.00}
expect Soll.Text4 {4.00}
expect Soll.Text2 {4.00}
expect Soll.Text11 -
expect Ancoraggi4.Text13 {8.00}
expect Ancoraggi4.Text9 {24.00}
expect Ancoraggi4.Text11 {961.00}
expect Ancoraggi2.Text47 {9.00}
expect Ancoraggi2.Text13 {1.00}
