# Incomplete input (no member thickness): the caution text on a yellow status line, a beep, the
# focus on the missing box, and no file.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normale
choose Ancoraggi1.Combo7 Rotopercussione
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo12 classe 4.6
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
set Ancoraggi1.Text33 250
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
set Ancoraggi1.Text33 
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 -3
click Ancoraggi3.Command1
expect Ancoraggi1.Label35       Attenzione! E' necessario completare tutti i campi richiesti.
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
