# Incomplete input (no member thickness): the caution text on a yellow status line, a beep, the
# focus on the missing box, and no file.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text33 
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 -3
click Ancoraggi3.Command1
expect Ancoraggi1.Label35       Attenzione! È necessario completare tutti i campi richiesti. Primo campo da completare: h.
expect Ancoraggi1.Label35.BackColor &H0000FFFF&
expect-beeps 1
expect Ancoraggi1.ActiveControl Text33
expect-nofile 1.in
expect-nofile cur.out
# Completed, the next click clears the text and runs.
set Ancoraggi1.Text33 250
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 1
expect-lines 1.in 53
