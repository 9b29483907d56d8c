# Incomplete input in English: the English caution text, with its own leading blanks.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 
click Ancoraggi3.Command1
expect Ancoraggi1.Label35           Caution! It is necessary to complete all required boxes. First box to complete: N_Sd.
expect-beeps 1
expect Ancoraggi1.ActiveControl Text55
expect-nofile 1.in
