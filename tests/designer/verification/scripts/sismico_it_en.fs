# The same rod with the seismic verification, category C1, the annular gap not filled: each row shows
# its seismic design resistance, the ordinary one times alpha_gap, alpha_seis and alpha_N,seis of the
# rod: cone 15.00 x 1 x 0.85 x 1 = 12.75, 10 / 12.75 = 0.78, combined 11.78 x 1 x 1 x 0.68 = 8.01,
# 10 / 8.01 = 1.25 in red; the ratios go to the seismic details and "-" to the ordinary ones. Run again without the
# option, no seismic value is left anywhere.
include parts/anchor_M12_it_en.fsi
click Ancoraggi1.Check3
include parts/rx720_dry_58_it_en.fsi
choose Ancoraggi1.Combo1 12
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text5 {28.00}
expect Ancoraggi3.Text23 {12.75}
expect Ancoraggi3.Text59 {8.01}
expect Ancoraggi3.Text41 {1.25}
expect Ancoraggi3.Text41.BackColor &H000000FF&
expect Ancoraggi4.Text23 {15.00}
expect Ancoraggi4.Text17 -
expect Ancoraggi6.Text7 {12.75}
expect Ancoraggi6.Text18 {0.78}
expect Ancoraggi6.Text19 {1.25}
expect Ancoraggi8.Text2 -
click Ancoraggi1.Check3
include parts/rx720_dry_58_it_en.fsi
choose Ancoraggi1.Combo1 12
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
click Ancoraggi3.Command1
expect Ancoraggi3.Text23 {15.00}
expect Ancoraggi4.Text17 {0.67}
expect Ancoraggi6.Text7 
expect Ancoraggi6.Text18 
expect Ancoraggi6.Text5 
