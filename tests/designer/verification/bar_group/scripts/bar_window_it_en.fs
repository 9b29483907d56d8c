# The bar verification window below the bar input window: its frames, rows, columns, notes, plan and
# buttons in the run's language, and the help of each frame, which the detail windows give way to.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
expect Barre3.Visible True
it: expect Barre3.Frame5 Verifiche Trazione
en: expect Barre3.Frame5 Tension verification
expect Barre3.Frame5.Left 70
expect Barre3.Frame5.Top 465
it: expect Barre3.Frame2 Verifiche Taglio
en: expect Barre3.Frame2 Shear verification
expect Barre3.Frame2.Top 3120
it: expect Barre3.Frame1 Azione combinata
en: expect Barre3.Frame1 Combined load
expect Barre3.Frame1.Top 5370
it: expect Barre3.Label18 Tipo di rottura
en: expect Barre3.Label18 Failure Type
it: expect Barre3.Label20 Carico sollecitante
en: expect Barre3.Label20 Load acting
it: expect Barre3.Label22 Carico resistente
en: expect Barre3.Label22 Resistance
it: expect Barre3.Label35 Acciaio
en: expect Barre3.Label35 Steel
it: expect Barre3.Label36 Cono calcestruzzo
en: expect Barre3.Label36 Concrete cone
it: expect Barre3.Label37 Combinata
en: expect Barre3.Label37 Combined
expect Barre3.Label38 Splitting
it: expect Barre3.Label46 Bordo
en: expect Barre3.Label46 Edge
expect Barre3.pryOutRow Pry-Out
it: expect Barre3.Label16 Carico resistente
en: expect Barre3.Label16 Resistance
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
it: expect Barre3.Command1 Calcola
en: expect Barre3.Command1 Calculate
expect Barre3.Command1.Left 11640
expect Barre3.Command4.Visible False
expect Barre3.Command2.Visible False
expect Barre3.Picture1.Left 11328
expect Barre3.Picture1.Width 7453
expect Barre3.Label96.Left 8160
expect Barre3.Label104.Visible False
it: shot barre3_it
en: shot barre3_en
click Barre3.aiuto16
it: expect Help16.Visible True
it: expect Help16.Height 5500
it: expect Help16.Width 8500
en: expect Help16EN.Visible True
en: expect Help16EN.Width 8500
