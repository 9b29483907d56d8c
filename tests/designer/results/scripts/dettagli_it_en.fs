# Four M8 rods, each with 6 kN of tension and 1 kN of shear: after "Calcola", "Dettagli" shows the
# certification data at the top left, the tension details under it and the shear details beside
# them, with one close button; "Sollecitazioni" brings up the loads per anchor with the sketch of
# four anchors; "Esci" hides them; "Chiudi Dettagli" closes every detail window and draws the plan.
include ../../loads/scripts/parts/rods_4xM8_it_en.fsi
set Ancoraggi1.Text55 24
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect Ancoraggi3.Command4.Visible True
it: expect Ancoraggi3.Command4.Caption Dettagli
en: expect Ancoraggi3.Command4.Caption Details
expect Ancoraggi3.Command2.Visible True
click Ancoraggi3.Command4
expect Ancoraggi8.Visible True
expect Ancoraggi8.Left 0
expect Ancoraggi8.Top 0
it: expect Ancoraggi8.Frame3.Caption Dati Certificazione
en: expect Ancoraggi8.Frame3.Caption Certification Data
expect Ancoraggi8.Text17 {210.00}
expect Ancoraggi4.Visible True
expect Ancoraggi4.Left 0
expect Ancoraggi4.Top 2500
it: expect Ancoraggi4.Label153.Caption TRAZIONE
en: expect Ancoraggi4.Label153.Caption  TENSION
it: expect Ancoraggi4.Frame3.Caption Rottura cono cls
en: expect Ancoraggi4.Frame3.Caption Concrete cone failure
it: expect Ancoraggi4.Command1.Caption Chiudi Dettagli
en: expect Ancoraggi4.Command1.Caption Close details
expect Ancoraggi4.Command1.Visible True
expect Ancoraggi4.Text13 {6.00}
expect Ancoraggi4.Text11 {961.00}
expect Ancoraggi2.Visible True
expect Ancoraggi2.Left 10200
expect Ancoraggi2.Top 2500
it: expect Ancoraggi2.Label44.Caption TAGLIO
en: expect Ancoraggi2.Label44.Caption  SHEAR
it: expect Ancoraggi2.Frame7.Caption Rottura Pry-Out
en: expect Ancoraggi2.Frame7.Caption Pry-Out failure
expect Ancoraggi2.Command1.Visible False
expect Ancoraggi2.Text13 {1.00}
expect Ancoraggi6.Visible False
expect Ancoraggi7.Visible False
expect Soll.Visible False
click Ancoraggi8.Command10
expect Soll.Visible True
expect Soll.Left 0
expect Soll.Top 0
it: expect Soll.Frame3.Caption Sollecitazioni
en: expect Soll.Frame3.Caption Loads
it: expect Soll.Command1.Caption Esci
en: expect Soll.Command1.Caption Exit
expect Soll.OLE3.Visible True
expect Soll.OLE1.Visible False
expect Soll.OLE2.Visible False
expect Soll.OLE4.Visible False
expect Soll.OLE5.Visible False
expect Soll.OLE6.Visible False
expect Soll.Text14 {6.00}
expect Soll.Text2 {6.00}
expect Soll.Text17 {1.00}
expect Soll.Text11 -
expect Soll.Text7 -
click Soll.Command1
expect Soll.Visible False
click Ancoraggi8.Command10
expect Soll.Visible True
expect Soll.Text14 {6.00}
# "Dettagli" again runs the verification again and lays the same windows out.
click Ancoraggi3.Command4
expect Soll.Visible False
expect Ancoraggi4.Visible True
expect Ancoraggi2.Left 10200
# A click on the verification window puts the detail windows away, their values kept.
click Ancoraggi3.Picture1
expect Ancoraggi8.Visible False
expect Ancoraggi4.Visible False
expect Ancoraggi2.Visible False
expect Ancoraggi4.Text13 {6.00}
click Ancoraggi3.Command4
click Ancoraggi4.Command1
expect Ancoraggi4.Loaded False
expect Ancoraggi2.Loaded False
expect Ancoraggi8.Loaded False
expect Soll.Loaded False
expect Ancoraggi6.Loaded False
expect Ancoraggi7.Loaded False
# The plan drawn on closing: four anchors at 100 mm, no edge near, scale 26.075 twips per mm in
# the 7453 x 5715 picture; every side dashed at the margin.
expect Ancoraggi3.Label97.Caption 250
expect Ancoraggi3.Label98.Caption 250
expect Ancoraggi3.Label99.Caption 7203
expect Ancoraggi3.Label102.Caption 5465
expect Ancoraggi3.Label104.Caption 5465
expect Ancoraggi3.Label105.Caption {2422.75}
expect Ancoraggi3.Label106.Caption {1553.75}
expect Ancoraggi3.Label107.Caption {5030.25}
expect Ancoraggi3.Label111.Caption {4161.25}
expect Ancoraggi3.Label112.Caption {5030.25}
expect Ancoraggi3.Label113.Caption {4161.25}
expect Ancoraggi3.Label114.Caption 
expect Ancoraggi3.Label116.Caption 0
expect Ancoraggi3.Label124.Caption 0
