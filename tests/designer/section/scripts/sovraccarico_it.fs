# Four M16 rods of class 4.6 carry at most 4 x 157 x 400 N = 251.20 kN in tension (A_s f_uk), the
# concrete alone 300 x 300 x 17 N = 1530.00 kN in compression (the rods carry none): 260 kN is beyond
# the section, the solver leaves no result, and the user is told so; the project stays on screen.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 260
set Ancoraggi1.Text3 1
answer msgbox ok
click Ancoraggi3.Command1
expect-started elaboratore
expect-nofile cur.out
expect-msgbox Lo sforzo normale NSd = 260,00 kN è oltre il campo della sezione della piastra, che porta al massimo 251,20 kN di trazione e 1.530,00 kN di compressione. Nessun risultato: modificare i dati e ripetere il calcolo.
expect-msgbox-title Attenzione
expect-ended False
expect MDIForm1.Visible True
expect Ancoraggi1.Visible True
expect Ancoraggi1.Text55 260
expect Ancoraggi1.Combo12 classe 4.6
expect Form3.Loaded False
