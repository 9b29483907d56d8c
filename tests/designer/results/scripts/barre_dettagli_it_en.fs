# The bar detail windows as "Dettagli" of the bar verification leaves them, with the seismic ones:
# their captions, the loads per bar opened from the certification data and closed with its own
# button, and the tension window's close button closing every bar detail window while the
# certification window comes back hidden for the next run.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
choose Barre1.Combo11 3
show Barre8
show Barre4
show Barre2
it: expect Barre4.Label153.Caption TRAZIONE
en: expect Barre4.Label153.Caption  TENSION
it: expect Barre4.Command1.Caption Chiudi Dettagli
en: expect Barre4.Command1.Caption Close details
it: expect Barre2.Label44.Caption TAGLIO
en: expect Barre2.Label44.Caption  SHEAR
it: expect Barre2.Frame7.Caption Rottura Pry-Out
en: expect Barre2.Frame7.Caption Pry-Out failure
it: expect Barre8.Frame3.Caption Dati Certificazione
en: expect Barre8.Frame3.Caption Certification Data
it: expect Barre8.Command10.Caption Sollecitazioni
en: expect Barre8.Command10.Caption Loads
it: shot barre_dettagli_it
en: shot barre_dettagli_en
# The seismic windows at their design places, over the foot of the others until "Dettagli" moves them.
show Barre6
show Barre7
it: expect Barre6.Label153.Caption VERIFICA SISMICA:TRAZIONE
en: expect Barre6.Label153.Caption SEISMIC VERIFICATION:TENSION
it: expect Barre7.Label153.Caption VERIFICA SISMICA:TAGLIO
en: expect Barre7.Label153.Caption SEISMIC VERIFICATION:SHEAR
click Barre8.Command10
expect Sollbar.Visible True
expect Sollbar.Left 0
expect Sollbar.Top 0
it: expect Sollbar.Frame3.Caption Sollecitazioni
en: expect Sollbar.Frame3.Caption Loads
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
