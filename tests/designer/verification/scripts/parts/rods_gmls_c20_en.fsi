# The rod window in English with the polyester resin (its fixed h_ef) in non-cracked C20/25 concrete
# of normal reinforcement, hammer drilled, class 5.8; diameter, layout and lever arm to choose.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C20/25
choose Ancoraggi1.Combo6 Normal
choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor GM LS
choose Ancoraggi1.Combo12 class 5.8
