# The bar detail windows as "Dettagli" of the bar verification leaves them, with the seismic ones:
# their captions, the loads per bar opened from the certification data and closed with its own
# button, and the tension window's close button closing every bar detail window while the
# certification window comes back hidden for the next run.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
choose Barre1.Combo11 3
show Barre8
show Barre4
show Barre2
expect Barre4.Label153.Caption TRAZIONE
expect Barre4.Command1.Caption Chiudi Dettagli
expect Barre2.Label44.Caption TAGLIO
expect Barre2.Frame7.Caption Rottura Pry-Out
expect Barre8.Frame3.Caption Dati Certificazione
expect Barre8.Command10.Caption Sollecitazioni
shot barre_dettagli_it
# The seismic windows at their design places, over the foot of the others until "Dettagli" moves them.
show Barre6
show Barre7
expect Barre6.Label153.Caption VERIFICA SISMICA:TRAZIONE
expect Barre7.Label153.Caption VERIFICA SISMICA:TAGLIO
click Barre8.Command10
expect Sollbar.Visible True
expect Sollbar.Left 0
expect Sollbar.Top 0
expect Sollbar.Frame3.Caption Sollecitazioni
expect Sollbar.OLE4.Visible True
expect Sollbar.OLE3.Visible False
click Sollbar.Command1
expect Sollbar.Visible False
click Barre4.Command1
expect Barre4.Loaded False
expect Barre6.Loaded False
expect Barre2.Loaded False
expect Barre7.Loaded False
expect Sollbar.Loaded False
expect Barre8.Loaded True
expect Barre8.Visible False
