# The overloaded plate in English under English regional settings.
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
