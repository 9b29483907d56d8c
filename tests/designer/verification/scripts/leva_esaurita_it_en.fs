# The M12 rod of class 5.8 on a non-bearing layer, e1 20 and alpha_M 2, under 30 kN of tension and
# 1 kN of shear: N_Rd,s = 42 / 1.5 = 28.00 kN, so 1 - 30 / 28 < 0 leaves no bending resistance:
# V_Rk,s = 2 x 65 x 0 / (20 + 6) = 0 and V_Rd,s = 0.00. The run completes with every row: steel
# 30 / 28.00 = 1.07, combined 30 / 11.78 = 2.55, cone 30 / 15.00 = 2.00, splitting 30 / 26.60 =
# 1.13, all red; the steel shear row red with "> 99", as is the interaction, and the message line
# says why.
include parts/anchor_M12_it_en.fsi
it: choose Ancoraggi1.Combo2 Fissaggio con strato non portante
en: choose Ancoraggi1.Combo2 With non-bearing layer
set Ancoraggi1.Text1 20
set Ancoraggi1.Text2 2
set Ancoraggi1.Text55 30
set Ancoraggi1.Text70 1
click Ancoraggi3.Command1
it: expect Ancoraggi1.Label35 La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: V_Rd,s = 0
en: expect Ancoraggi1.Label35 The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0
expect Ancoraggi1.Label35.BackColor &H0000FFFF&
expect Ancoraggi3.Text13 {30.00}
expect Ancoraggi3.Text5 {28.00}
expect Ancoraggi3.Text42 {1.07}
expect Ancoraggi3.Text41 {2.55}
expect Ancoraggi3.Text43 {2.00}
expect Ancoraggi3.Text44 {1.13}
expect Ancoraggi2.Text47 {0.00}
expect Ancoraggi3.Text6 {1.00}
expect Ancoraggi3.Text49 {0.00}
expect Ancoraggi3.Text2 > 99
expect Ancoraggi3.Text2.BackColor &H000000FF&
expect Ancoraggi2.Text17 > 99
expect Ancoraggi3.Text14 {2.55}
expect Ancoraggi3.Text15 > 99
expect Ancoraggi3.Text1 > 99
expect Ancoraggi3.Text1.BackColor &H000000FF&
expect Ancoraggi3.Command4.Visible True
# Below N_Rd,s the resistance comes back: 10 kN gives 2 x 65 x (1 - 10 / 28) / 26 = 3.21, / 1.25 =
# 2.57, and the message line is empty again.
set Ancoraggi1.Text55 10
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text49 {2.57}
expect Ancoraggi3.Text2 {0.39}
# Just below N_Rd,s the resistance left is below 0.10 and goes on unrounded: 27.9 kN gives V_Rk,s =
# 2 x 65 x (1 - 27.9 / 28.00) / 26 = 0.017857 (shown 0.02), V_Rd,s = 0.017857 / 1.25 = 0.014286
# (shown 0.01) and 1.00 / 0.014286 = 70.00, red (from the shown 0.02: 0.016 shown 0.02, and 50.00).
set Ancoraggi1.Text55 27.9
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text42 {1.00}
expect Ancoraggi3.Text42.BackColor &H0080FF80&
expect Ancoraggi2.Text47 {0.02}
expect Ancoraggi3.Text49 {0.01}
expect Ancoraggi3.Text2 {70.00}
expect Ancoraggi3.Text2.BackColor &H000000FF&
