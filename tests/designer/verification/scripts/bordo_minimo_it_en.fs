# An edge distance below the minimum of the rod (60 mm) is reported by its own check and replaced
# by the minimum; the verification then runs to the end with it: psi_s,N = 0.7 + 0.3 x 60 / 150 =
# 0.82, A_c,N = (60 + 150) x 300 = 630 cm², 630 / 900 = 0.70, N_Rk,c = 36.00 x 0.70 x 0.82 = 20.66,
# N_Rd,c = 20.66 / 1.8 = 11.48 and 10 / 11.48 = 0.87.
include parts/anchor_M12_it_en.fsi
answer msgbox ok
set Ancoraggi1.Text85 40
click Ancoraggi3.Command1
it: expect-msgbox Valore distanza dal bordo c_1 minore del valore minimo (c_min = 60,00 mm: la casella ora contiene 60)
en: expect-msgbox Edge distance c_1 is less than the minimum value (c_min = 60.00 mm: the box now holds 60)
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Ancoraggi1.Text85 60
expect Ancoraggi4.Text16 {0.82}
expect Ancoraggi4.Text15 {0.70}
expect Ancoraggi3.Text23 {11.48}
expect Ancoraggi3.Text43 {0.87}
expect Ancoraggi3.Command4.Visible True
