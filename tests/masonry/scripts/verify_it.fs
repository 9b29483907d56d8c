# A verification in Italian under Italian regional settings: incomplete input first, then four
# rods d 8 class 5.8 in solid brick with N_Sd 20 kN and M_1,Sd 1 kNm; details, loads, clearing.
lang 3
start
click Muratura.Command10
expect-beeps 1
expect Muratura.Label166            Attenzione! E' necessario completare tutti i                                           campi richiesti. Primo campo da completare: s1.
expect Muratura.Label166.BackColor &H0000FFFF&
expect Muratura.Command4.Visible False
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
click Muratura.Command10
# The verdict beside "Calcola" is red: the pull-out of one brick at 5.21 fails.
expect Muratura.Label166.BackColor &H000000FF&
# Certification values of the rod.
expect Ancoraggi44.Text3 18,00
expect Ancoraggi44.Text4 12,00
expect Ancoraggi22.Text47 9,00
# The pull-out of one brick shows the bed joint of the unit, A_o = 240 x 120 mm² = 288 cm²; the
# pushing out, which takes half of it, names it A_o / 2.
expect Ancoraggi22.symbolText27 Ao/2
expect Ancoraggi44.symbolText27 Ao
expect Ancoraggi44.Text27 288,00
expect Ancoraggi88.Text14 19,00
expect Ancoraggi88.Text1 10,00
expect Ancoraggi88.Text17 160,00
expect Ancoraggi88.Text16 80,00
expect Ancoraggi88.Text62 160,00
expect Ancoraggi88.Text63 160,00
# N = 20 / 4 +- 1000 / (2 * 200): 7.5 on the top row, 2.5 on the bottom row.
expect Soll.Text14 7,5
expect Soll.Text1 7,5
expect Soll.Text4 2,5
expect Soll.Text2 2,5
expect Soll.Text17 0
# The steel row: 7,50 / 12,00 = 0,625, green; no shear, so the shear and combined frames hide.
expect Ancoraggi33.Text13 7,50
expect Ancoraggi33.Text5 12,00
expect Ancoraggi33.Text42 0,63
expect Ancoraggi33.Text42.BackColor &H0080FF80&
expect Ancoraggi33.Frame5.Visible True
expect Ancoraggi33.Frame2.Visible False
expect Ancoraggi33.Frame1.Visible False
expect Ancoraggi44.Text27 288,00
expect Ancoraggi44.Text28 72,00
expect Ancoraggi44.Text49 0,20
# Pull-out of one brick: s1 100 < l_b 240, so the two top rods may stand in one unit and load it
# with 2 x 7.5 = 15 kN against N_Rd,pb = 7.20 / 2.5 = 2.88: 15.00 / 2.88 = 5.21, red.
expect Ancoraggi33.Text10 15,00
expect Ancoraggi33.Text37 2,88
expect Ancoraggi33.Text44 5,21
expect Ancoraggi33.Text44.BackColor &H000000FF&
expect Muratura.Command4.Visible True
expect Muratura.Command2.Visible True
# The plan: four rods centred, drawn once the verification has run.
# W = 2 s1, H = 2 s2: k = (5715 - 500) / 400, anchor 1 at (7453 - 100 k) / 2.
expect Ancoraggi33.Label105 3074,625
# Details: certification data at the top, tension details below them.
click Muratura.Command4
expect Ancoraggi88.Visible True
expect Ancoraggi88.Top 0
expect Ancoraggi44.Visible True
expect Ancoraggi44.Top 1920
expect Ancoraggi22.Visible False
click Ancoraggi88.Command10
expect Soll.Visible True
expect Soll.OLE3.Visible True
expect Soll.Frame3 Sollecitazioni
shot details_it
# A click on a box of the input window hides the detail windows.
click Muratura.Text85
expect Ancoraggi44.Visible False
expect Soll.Visible False
# An input change clears every result and withdraws the buttons.
set Muratura.Text55 24
expect Ancoraggi33.Text42 
expect Ancoraggi33.Text42.BackColor &H00FAF3EE&
expect Ancoraggi44.Text3 
expect Ancoraggi88.Text14 
expect Muratura.Command4.Visible False
# Only shear: the tension and combined frames hide and the shear details open under the
# certification data, with their own close button.
set Muratura.Text55 
set Muratura.Text3 
set Muratura.Text58 2
click Muratura.Command10
click Muratura.Command4
expect Ancoraggi33.Frame5.Visible False
expect Ancoraggi33.Frame2.Visible True
expect Ancoraggi22.Visible True
expect Ancoraggi22.Top 1920
expect Ancoraggi22.Command1.Visible True
expect Ancoraggi44.Visible False
shot shear_it
click Ancoraggi22.Command1
expect Ancoraggi22.Visible False
expect Ancoraggi88.Visible False
# Every anchor compressed and no shear: no check runs, the frames hide, the warning stays.
set Muratura.Text58 
set Muratura.Text55 
set Muratura.Text3 
set Muratura.Text55 -20
click Muratura.Command10
expect Muratura.Label166 Attenzione! Ancoranti in compressione
expect Muratura.Label166.BackColor &H0000FFFF&
expect Ancoraggi33.Frame5.Visible False
expect Ancoraggi33.Frame2.Visible False
expect Ancoraggi33.Frame1.Visible False
expect Soll.Text14 -5
