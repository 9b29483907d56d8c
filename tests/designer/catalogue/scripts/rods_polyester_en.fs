# Threaded rods under English settings: the polyester product's note in English and its fixed depth.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo4 C50/60
choose Ancoraggi1.Combo5 Tenacor GM LS
expect Ancoraggi1.Label91.Visible True
expect Ancoraggi1.Label17.Visible False
expect Ancoraggi1.aiuto13.Visible False
expect Ancoraggi1.Combo12.List Choose from the list | class 4.8 | class 5.8 | A4-70 | A4-80
choose Ancoraggi1.Combo1 20
expect Ancoraggi1.Text7 -
expect Ancoraggi1.Text8 -
expect Ancoraggi1.Text10 170.00
expect Ancoraggi1.Text10.Locked True
expect Ancoraggi1.Text39 100.00
expect Ancoraggi1.Text34 215.00
expect Ancoraggi1.Text71 1.19
# The concrete state starts over: back to the headings, the boxes emptied.
choose Ancoraggi1.Combo3 Cracked Concrete
expect Ancoraggi1.Combo5.List Product | Tenacor RX 910 Quake | Tenacor RX 720 | Tenacor ZR LS
expect Ancoraggi1.Combo5.ListIndex 0
expect Ancoraggi1.Combo1.List Choose product first
expect Ancoraggi1.Combo12.List Choose product first
expect Ancoraggi1.Text7
expect Ancoraggi1.Text34
expect Ancoraggi1.Label91.Visible False
expect Ancoraggi1.Combo9.Visible True
