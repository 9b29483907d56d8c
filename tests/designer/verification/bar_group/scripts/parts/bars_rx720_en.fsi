# The bar window in English with the epoxy resin in non-cracked concrete of normal reinforcement, a
# hammer-drilled hole, dry or wet, 24°C/40°C; the concrete class, diameter and layout to choose.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
choose Barre1.Combo3 Non-Cracked Concrete
choose Barre1.Combo6 Normal
choose Barre1.Combo7 Rotopercussion
choose Barre1.Combo5 Tenacor RX 720
choose Barre1.Combo9 24°C/40°C
choose Barre1.Combo10 Dry and wet concrete
