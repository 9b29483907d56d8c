# Incomplete input in English: the English caution text, with its own leading blanks.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normal
choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo12 class 4.6
choose Ancoraggi1.Combo1 16
set Ancoraggi1.Text10 125
set Ancoraggi1.Text33 250
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 
click Ancoraggi3.Command1
expect Ancoraggi1.Label35           Caution! It is necessary to complete all required boxes.
expect-beeps 1
expect Ancoraggi1.ActiveControl Text55
expect-nofile 1.in
