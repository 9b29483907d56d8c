# In Italian under Italian regional settings: NSd = 1E-20 kN beside M1 = 1,5 kNm, an eccentricity
# of 1,5 / 1E-20 = 1,5E+20 m beyond the solver's 1E+18 m; then a force of 1E-34 kN, below the
# solver's 1E-33 kN. Each is told as a load, the solver is not started and no file is written.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 0.00000000000000000001
set Ancoraggi1.Text3 1.5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox Lo sforzo normale NSd = 1E-20 kN è troppo piccolo per i momenti M1 = 1,5 kNm e M2 = 0 kNm: la loro eccentricità M / NSd = 1,5E+20 m supera il massimo di 1E+18 m che l'elaboratore della sezione della piastra accetta. Inserire NSd = 0 per la sola flessione, oppure uno sforzo normale maggiore. Nessun calcolo eseguito.
expect-msgbox-title Attenzione
expect-nofile 1.in
expect-ended False
set Ancoraggi1.Text55 0.0000000000000000000000000000000001
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox Lo sforzo normale NSd = 1E-34 kN è troppo piccolo per i momenti M1 = 1,5 kNm e M2 = 0 kNm: uno sforzo normale diverso da 0 deve essere di almeno 1E-33 kN per l'elaboratore della sezione della piastra. Inserire NSd = 0 per la sola flessione, oppure uno sforzo normale maggiore. Nessun calcolo eseguito.
expect-nofile 1.in
