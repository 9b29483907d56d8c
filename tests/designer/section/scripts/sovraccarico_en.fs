# The overloaded plate in English under English regional settings: 252 kN against the rods'
# 4 x 157 x 400 N = 251.20 kN.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 252
set Ancoraggi1.Text4 -2
answer msgbox ok
click Ancoraggi3.Command1
expect-nofile cur.out
expect-msgbox The axial force NSd = 252.00 kN is beyond the range of the base-plate section, which carries at most 251.20 kN in tension and 1,530.00 kN in compression. No results: change the input and calculate again.
expect-msgbox-title Caution
expect-ended False
expect Ancoraggi1.Text55 252
expect Ancoraggi1.Text4 -2
