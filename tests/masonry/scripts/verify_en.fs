# The same verification in English under English regional settings: the same numbers with a
# decimal point; with tension and shear both detail windows open and only the tension window
# offers to close them.
lang 1
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
set Muratura.Text58 2
click Muratura.Command10
expect Ancoraggi44.Text3 18.00
expect Ancoraggi44.Text4 12.00
expect Ancoraggi22.Text47 9.00
# The pushing out of one brick takes half the bed joint of the unit (240 x 120 mm), and says so:
# A_o / 2 = 28800 / 2 mm² = 144 cm², where the pull-out of one brick shows A_o = 288 cm².
expect Ancoraggi22.symbolText27 Ao/2
expect Ancoraggi22.Text27 144.00
expect Ancoraggi44.symbolText27 Ao
expect Ancoraggi44.Text27 288.00
expect Ancoraggi88.Text17 160.00
expect Soll.Text14 7.5
expect Soll.Text2 2.5
expect Ancoraggi33.Text13 7.50
expect Ancoraggi33.Text42 0.63
# Pull-out of one brick: s1 100 < l_b 240, so the two top rods may stand in one unit and load it
# with 2 x 7.5 = 15 kN against N_Rd,pb = 7.20 / 2.5 = 2.88: 15.00 / 2.88 = 5.21, red.
expect Ancoraggi33.Text10 15.00
expect Ancoraggi33.Text37 2.88
expect Ancoraggi33.Text44 5.21
expect Ancoraggi33.Text44.BackColor &H000000FF&
# The verdict beside "Calcola" is red with it.
expect Muratura.Label166.BackColor &H000000FF&
expect Ancoraggi33.Frame1.Visible True
# Without edges the brick edge needs no check: its row gives way to the notice.
expect Ancoraggi33.Label49.Visible True
expect Ancoraggi33.Label41.Visible False
expect Ancoraggi33.Text11.Visible False
expect Ancoraggi22.Text84 -
click Muratura.Command4
expect Ancoraggi44.Top 1920
expect Ancoraggi22.Top 6420
expect Ancoraggi44.Command1.Visible True
expect Ancoraggi22.Command1.Visible False
expect Ancoraggi44.Label153  TENSION
expect Ancoraggi22.Label44  SHEAR
expect Ancoraggi44.Command1 Close details
shot details_en
click Ancoraggi88.Command10
expect Soll.Frame3 Loads
expect Soll.Command1 Exit
shot loads_en
# A box typed into from the keyboard clears the results: the open loads window keeps no force of
# the last run either.
key Muratura.Text55 Tab
set Muratura.Text55 25
expect Muratura.Label166 
expect Soll.Visible True
expect Soll.Text14 
expect Soll.Text17 
expect Ancoraggi44.Text13 
click Soll.Command1
expect Soll.Visible False
click Ancoraggi44.Command1
expect Ancoraggi44.Visible False
expect Ancoraggi22.Visible False
expect Ancoraggi88.Visible False
