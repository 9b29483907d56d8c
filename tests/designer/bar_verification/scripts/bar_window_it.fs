# The bar verification window below the bar input window: its frames, rows, columns, notes, plan
# and buttons in Italian, and the help of each frame, which the detail windows give way to.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
expect Barre3.Visible True
expect Barre3.Frame5 Verifiche Trazione
expect Barre3.Frame5.Left 70
expect Barre3.Frame5.Top 465
expect Barre3.Frame2 Verifiche Taglio
expect Barre3.Frame2.Top 3120
expect Barre3.Frame1 Azione combinata
expect Barre3.Frame1.Top 5370
expect Barre3.Label18 Tipo di rottura
expect Barre3.Label20 Carico sollecitante
expect Barre3.Label22 Carico resistente
expect Barre3.Label35 Acciaio
expect Barre3.Label36 Cono calcestruzzo
expect Barre3.Label37 Combinata
expect Barre3.Label38 Splitting
expect Barre3.Label46 Bordo
expect Barre3.pryOutRow Pry-Out
expect Barre3.Label16 Carico resistente
# Rows: steel, cone, combined, splitting in the tension frame; acting load, resistance, ratio.
expect Barre3.Text13.Left 2400
expect Barre3.Text13.Top 840
expect Barre3.Text5.Left 4920
expect Barre3.Text42.Left 6825
expect Barre3.Text9.Top 1260
expect Barre3.Text8.Top 1680
expect Barre3.Text10.Top 2100
expect Barre3.Text7.Top 1260
expect Barre3.Text11.Top 1680
expect Barre3.Text1.Left 6825
expect Barre3.Label47.Visible False
expect Barre3.Label41.Visible False
expect Barre3.Command1 Calcola
expect Barre3.Command1.Left 11640
expect Barre3.Command4.Visible False
expect Barre3.Command2.Visible False
expect Barre3.Picture1.Left 11328
expect Barre3.Picture1.Width 7453
expect Barre3.Label96.Left 8160
expect Barre3.Label104.Visible False
shot barre3_it
click Barre3.aiuto16
expect Help16.Visible True
expect Help16.Height 5500
expect Help16.Width 8500
