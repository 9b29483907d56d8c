# Threaded rods under English settings: the seismic verification in category C2 leaves the seismic
# epoxy alone with grade 8.8 and the diameters that carry C2 data, M16, M20 and M24, in either hole.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
click Ancoraggi1.Check3
expect Ancoraggi1.Combo3.ListIndex 1
expect Ancoraggi1.Combo7.ListIndex 1
expect Ancoraggi1.Combo5.List Product | Tenacor RX 720 | Tenacor ZR LS
expect Ancoraggi1.Combo5.ListIndex 0
click Ancoraggi1.Option2
expect Ancoraggi1.Combo5.List Product | Tenacor RX 910 Quake
expect Ancoraggi1.Combo5.ListIndex 1
expect Ancoraggi1.Combo5.Enabled False
expect Ancoraggi1.Combo12.List Choose from the list | class 8.8
expect Ancoraggi1.Combo12.ListIndex 1
expect Ancoraggi1.Combo12.Enabled False
expect Ancoraggi1.Combo9.List Temperature | 24°C/40°C | 50°C/80°C
expect Ancoraggi1.Combo10.ListIndex 0
expect Ancoraggi1.Combo10.Enabled True
choose Ancoraggi1.Combo10 Flooded bore hole
expect Ancoraggi1.Combo1.List Choose from the list | 16 | 20 | 24
expect Ancoraggi1.Combo1.ListIndex 0
choose Ancoraggi1.Combo4 C50/60
expect Ancoraggi1.Text71 1.00
choose Ancoraggi1.Combo1 24
expect Ancoraggi1.Text7 96.00
expect Ancoraggi1.Text8 480.00
expect Ancoraggi1.Text39 120.00
expect Ancoraggi1.Text40 120.00
expect Ancoraggi1.Text71 1.00
expect Ancoraggi1.Text10.Locked False
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 56.00
set Ancoraggi1.Text10 200
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 256.00
# A negative depth: the sign, then the range; the minimum replaces it.
set Ancoraggi1.Text10 -5
answer msgbox ok
answer msgbox ok
leave Ancoraggi1.Text10
expect-msgbox Anchorage depth is out of range (h_ef,min = 96.00 mm: the box now holds 96)
expect-msgbox-title Caution
expect Ancoraggi1.Text10 96
expect Ancoraggi1.Text34 152.00
# A dry hole offers the same three; changing it drops the diameter and its limits.
choose Ancoraggi1.Combo10 Dry and wet concrete
expect Ancoraggi1.Combo1.List Choose from the list | 16 | 20 | 24
expect Ancoraggi1.Combo1.ListIndex 0
expect Ancoraggi1.Text7
expect Ancoraggi1.Text8
expect Ancoraggi1.Text34
expect Ancoraggi1.Text39
expect Ancoraggi1.Text40
expect Ancoraggi1.Text10 96
choose Ancoraggi1.Combo9 50°C/80°C
choose Ancoraggi1.Combo1 16
expect Ancoraggi1.Text7 80.00
expect Ancoraggi1.Text8 320.00
# Category C1: the epoxy and the vinylester.
click Ancoraggi1.Option1
expect Ancoraggi1.Combo5.List Product | Tenacor RX 720 | Tenacor ZR LS
expect Ancoraggi1.Combo5.Enabled True
