# Four M20 rods of class 8.8 in the seismic epoxy resin with the seismic verification of category
# C2, in English under English regional settings: cracked C30/37 concrete, a dry hole, 24°C/40°C,
# h_ef 170 in a member 400 thick, spacings 150, the gap not filled, N 24 kN and V 4 kN in
# direction 1, no edge. Category C2 takes its own bond strength, tau_Rk,C2 = 2.80 N/mm²: the report
# prints it as tau_Rk,seis beside tau_Rk,cr and tau_Rk,ucr "-", with N0_Rk,p = pi x 20 x 170 x 2.8
# / 1000 = 29.91 kN built from it, the certificate's M0_Rk,s = 519 Nm of class 8.8 and the drill hole
# d0 = 24 mm. Without moments the loads spread evenly: 24 / 4 = 6.00 kN and 4 / 4 = 1.00 kN on each
# anchor, all four in tension.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
click Ancoraggi1.Check3
click Ancoraggi1.Option2
expect Ancoraggi1.Combo5 Tenacor RX 910 Quake
expect Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normal
choose Ancoraggi1.Combo8 Without edge reinforcement
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo10 Dry and wet concrete
choose Ancoraggi1.Combo1 20
set Ancoraggi1.Text10 170
set Ancoraggi1.Text33 400
set Ancoraggi1.Text50 150
set Ancoraggi1.Text54 150
set Ancoraggi1.Text14 300
set Ancoraggi1.Text13 300
set Ancoraggi1.Text11 15
set Ancoraggi1.Text55 24
set Ancoraggi1.Text58 4
include report_files.part
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi8.Text60 -
expect Ancoraggi8.Text61 -
expect Ancoraggi8.Text2 2.80
expect Ancoraggi8.Text14 519.00
expect Ancoraggi8.Text1 24
expect Ancoraggi4.Text2 29.91
expect Soll.Text14 6.00
expect Soll.Text17 1.00
click Ancoraggi3.Command2
expect-shell rapporti/ReportTR.xlsx
