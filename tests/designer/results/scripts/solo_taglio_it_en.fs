# Shear alone, then tension alone. With no anchor in tension the shear details stand at the left
# under the certification data with their own close button; that button closes the shear side and
# leaves the tension details loaded. The next layout of tension alone shows the tension details
# with their close button again, whatever the shear-only layout set.
include ../../loads/scripts/parts/rods_4xM8_it_en.fsi
set Ancoraggi1.Text55 0
set Ancoraggi1.Text58 4
click Ancoraggi3.Command1
expect Ancoraggi3.Command4.Visible True
click Ancoraggi3.Command4
expect Ancoraggi8.Visible True
expect Ancoraggi4.Visible False
expect Ancoraggi2.Visible True
expect Ancoraggi2.Left 0
expect Ancoraggi2.Top 2500
expect Ancoraggi2.Command1.Visible True
it: expect Ancoraggi2.Command1.Caption Chiudi Dettagli
en: expect Ancoraggi2.Command1.Caption Close details
expect Ancoraggi4.Command1.Visible False
expect Ancoraggi2.Text13 {1.00}
click Ancoraggi2.Command1
expect Ancoraggi2.Loaded False
expect Ancoraggi7.Loaded False
expect Ancoraggi8.Loaded False
expect Soll.Loaded False
expect Ancoraggi4.Loaded True
set Ancoraggi1.Text55 24
set Ancoraggi1.Text58 0
click Ancoraggi3.Command1
click Ancoraggi3.Command4
expect Ancoraggi4.Visible True
expect Ancoraggi4.Left 0
expect Ancoraggi4.Command1.Visible True
expect Ancoraggi2.Visible False
click Ancoraggi4.Command1
expect Ancoraggi4.Loaded False
expect Ancoraggi8.Loaded False
