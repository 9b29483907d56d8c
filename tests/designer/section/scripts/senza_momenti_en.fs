# No moment at all: "Calculate" needs no solver; no input file is written and an earlier result
# stays where it is.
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
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 0
set Ancoraggi1.Text4 0
put cur.out ../fixtures/quattro_barre_gruppo_A.in
click Ancoraggi3.Command1
expect-beeps 0
expect-nofile 1.in
expect-lines cur.out 53
expect Form1EN.Loaded False
