# Four M16 rods of class 4.6 carry at most 125.58 kN in tension: 130 kN is beyond the section, the
# solver leaves no result, and the user is told so; the project stays on screen.
include parts/rods_4xM16_it.fsi
set Ancoraggi1.Text55 130
set Ancoraggi1.Text3 1
answer msgbox ok
click Ancoraggi3.Command1
expect-started elaboratore
expect-nofile cur.out
expect-msgbox Lo sforzo normale NSd = 130,00 kN è oltre il campo della sezione della piastra, che porta al massimo 125,58 kN di trazione e 1.655,58 kN di compressione. Nessun risultato: modificare i dati e ripetere il calcolo.
expect-msgbox-title Attenzione
expect-ended False
expect MDIForm1.Visible True
expect Ancoraggi1.Visible True
expect Ancoraggi1.Text55 130
expect Ancoraggi1.Combo12 classe 4.6
expect Form3.Loaded False
