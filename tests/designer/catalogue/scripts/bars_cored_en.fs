# Bonded bars under English settings: a cored hole in non-cracked concrete leaves the epoxy alone
# with "B500 B"; its 25 mm bar reaches 20 d.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
expect Barre1.Visible True
choose Barre1.Combo3 Non-Cracked Concrete
choose Barre1.Combo7 Cored hole
expect Barre1.Combo5.List Product | Tenacor RX 720
expect Barre1.Combo5.ListIndex 1
expect Barre1.Combo5.Enabled False
expect Barre1.Combo12.List Choose from the list | B500 B
expect Barre1.Combo12.ListIndex 1
expect Barre1.Combo12.Enabled False
expect Barre1.Combo9.List Temperature | 24°C/40°C | 43°C/60°C | 43°C/72°C
expect Barre1.Combo10.ListIndex 0
expect Barre1.Combo1.List Choose hole first
choose Barre1.Combo10 Flooded bore hole
expect Barre1.Combo1.List Choose from the list | 10 | 12 | 14 | 16 | 20 | 25
choose Barre1.Combo4 C50/60
expect Barre1.Text9 60
expect Barre1.Text71 1.10
choose Barre1.Combo1 25
expect Barre1.Text7 100.00
expect Barre1.Text8 500.00
expect Barre1.Text39 125.00
expect Barre1.Text40 125.00
expect Barre1.Text71 1.10
leave Barre1.Text10
expect Barre1.Text34 64.00
set Barre1.Text10 50
answer msgbox ok
leave Barre1.Text10
expect-msgbox Anchorage depth is out of range (h_ef,min = 100.00 mm: the box now holds 100)
expect Barre1.Text10 100
expect Barre1.Text34 164.00
choose Barre1.Combo1 10
expect Barre1.Text7 60.00
expect Barre1.Text8 200.00
set Barre1.Text10 60
leave Barre1.Text10
expect Barre1.Text34 100.00
