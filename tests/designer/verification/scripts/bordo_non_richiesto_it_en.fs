# Three M12 rods of class 8.8 in the epoxy resin in one column 100 apart, in either language,
# cracked C20/25, h_ef 70 in a member 100 thick, one edge c1 = 730 (beyond 10 h_ef = 700 and 60 d =
# 720), N 1 kN, V1 10 kN towards that edge. The edge check is waived far from the edges, but its
# ratio still counts in the interaction. By hand: l_f = 70, alpha = 0.1 (70 / 730)^0.5 = 0.0310,
# beta = 0.1 (12 / 730)^0.2 = 0.0440, V0 = 1.7 x 12^alpha x 70^beta x 25^0.5 x 730^1.5 = 218.25 kN;
# A_c,V = (1095 + 200 + 1095) x 100 = 2390 cm² over 4.5 x 730² = 23980.50 cm² (0.099664, shown
# 0.10), psi_h,V = (1095 / 100)^0.5 = 3.31, every other psi 1: V_Rk,c = 218.25 x 0.099664 x 3.31 =
# 72.00, V_Rd,c = 48.00 and 10 / 48.00 = 0.2083, above the steel 3.33 / 27.20 = 0.12 and the pry-out
# 10 / 52.55 = 0.19 (2 x 19.79 x (861.00 / 441.00) x 1.02 / 1.5). The splitting row governs the
# tension, 1 / 19.52 = 0.0512 above the combined 1 / 21.89 = 0.0457 (both shown 0.05): 0.0512^1.5 +
# 0.2083^1.5 = 0.0116 + 0.0951 = 0.11 (0.09 were the hidden edge left out).
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
it: choose Ancoraggi1.Combo3 CLS Fessurato
en: choose Ancoraggi1.Combo3 Cracked Concrete
choose Ancoraggi1.Combo4 C20/25
it: choose Ancoraggi1.Combo6 Normale
en: choose Ancoraggi1.Combo6 Normal
it: choose Ancoraggi1.Combo8 Senza armatura di bordo
en: choose Ancoraggi1.Combo8 Without edge reinforcement
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 8.8
en: choose Ancoraggi1.Combo12 class 8.8
choose Ancoraggi1.Combo1 12
choose Ancoraggi1.Combo11 3
it: choose Ancoraggi1.Combo2 Senza braccio di leva
en: choose Ancoraggi1.Combo2 Without lever arm
set Ancoraggi1.Text10 70
set Ancoraggi1.Text33 100
set Ancoraggi1.Text54 100
set Ancoraggi1.Text85 730
set Ancoraggi1.Text14 200
set Ancoraggi1.Text13 400
set Ancoraggi1.Text11 10
set Ancoraggi1.Text55 1
set Ancoraggi1.Text58 -10
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text6 {3.33}
expect Ancoraggi3.Text49 {27.20}
expect Ancoraggi3.Text2 {0.12}
expect Ancoraggi3.Text7 {10.00}
expect Ancoraggi3.Text53 {52.55}
expect Ancoraggi3.Text3 {0.19}
expect Ancoraggi3.Text4.Visible False
it: expect Ancoraggi3.Label41.Visible True
en: expect Ancoraggi3.Label49.Visible True
expect Ancoraggi2.Text84 -
expect Ancoraggi3.Text41 {0.05}
expect Ancoraggi3.Text14 {0.05}
expect Ancoraggi3.Text15 {0.21}
expect Ancoraggi3.Label5 {1.5}
expect Ancoraggi3.Text1 {0.11}
