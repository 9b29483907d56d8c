# The overloaded plate in English under English regional settings.
include parts/rods_4xM16_en.fsi
set Ancoraggi1.Text55 126
set Ancoraggi1.Text4 -2
answer msgbox ok
click Ancoraggi3.Command1
expect-nofile cur.out
expect-msgbox The axial force NSd = 126.00 kN is beyond the range of the base-plate section, which carries at most 125.58 kN in tension and 1,655.58 kN in compression. No results: change the input and calculate again.
expect-msgbox-title Caution
expect-ended False
expect Ancoraggi1.Text55 126
expect Ancoraggi1.Text4 -2
