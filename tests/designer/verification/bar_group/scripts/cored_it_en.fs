# A 16 mm bar in a cored hole, the epoxy resin's second drilling method, through Calcola: its own
# certification values (N_Rd,s 79,29, s_cr,Np 369,50) reach the rows.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
it: choose Barre1.Combo3 CLS Non Fessurato
en: choose Barre1.Combo3 Non-Cracked Concrete
choose Barre1.Combo4 C20/25
it: choose Barre1.Combo6 Normale
en: choose Barre1.Combo6 Normal
it: choose Barre1.Combo7 Foro carotato
en: choose Barre1.Combo7 Cored hole
expect Barre1.Combo5 Tenacor RX 720
expect Barre1.Combo12 B500 B
choose Barre1.Combo9 24°C/40°C
it: choose Barre1.Combo10 Foro secco, umido o bagnato
en: choose Barre1.Combo10 Dry and wet concrete
choose Barre1.Combo1 16
choose Barre1.Combo11 1
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 200
leave Barre1.Text10
set Barre1.Text33 300
leave Barre1.Text33
set Barre1.Text55 40
click Barre3.Command1
expect Barre1.Label35 
expect Barre4.Text4 {79.29}
expect Barre8.Text62 {369.50}
expect Barre3.Text13 {40.00}
expect Barre3.Text5 {79.29}
expect Barre3.Text42 {0.50}
