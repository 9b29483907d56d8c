# The rod window in English with the epoxy resin in non-cracked C30/37 concrete of normal
# reinforcement, a hammer-drilled hole, dry or wet, 24°C/40°C; steel, diameter and layout to choose.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 Non-Cracked Concrete
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo6 Normal
choose Ancoraggi1.Combo7 Rotopercussion
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo10 Dry and wet concrete
