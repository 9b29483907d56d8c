# The bar window in the run's language with the epoxy resin in non-cracked concrete of normal
# reinforcement, a hammer-drilled hole, dry or wet, 24°C/40°C; the concrete class, diameter and
# layout to choose.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
it: choose Barre1.Combo3 CLS Non Fessurato
en: choose Barre1.Combo3 Non-Cracked Concrete
it: choose Barre1.Combo6 Normale
en: choose Barre1.Combo6 Normal
it: choose Barre1.Combo7 Rotopercussione
en: choose Barre1.Combo7 Rotopercussion
choose Barre1.Combo5 Tenacor RX 720
choose Barre1.Combo9 24°C/40°C
it: choose Barre1.Combo10 Foro secco, umido o bagnato
en: choose Barre1.Combo10 Dry and wet concrete
