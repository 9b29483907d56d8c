# The rod input window in English: captions, lists and the lever-arm help.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Caption Anchorages with threaded rod
expect Ancoraggi1.Frame1 Seismic Verification (TR045)
expect Ancoraggi1.Frame3 Installation conditions and product
expect Ancoraggi1.Check1 Reinforcement to control cracking
expect Ancoraggi1.Combo3 Concrete Conditions
expect Ancoraggi1.Combo10 Hole conditions at the installation
expect Ancoraggi1.Combo2 Without lever arm
expect Ancoraggi1.OLE4.Visible True
shot ancoraggi1_en
click Ancoraggi1.Check3
expect Ancoraggi1.Label92.Visible True
expect Ancoraggi1.Option2.Visible True
shot ancoraggi1_en_seismic
click Ancoraggi1.aiuto6
expect Help6EN.Visible True
