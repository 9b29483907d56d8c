# An axial force of 1E-20 kN beside M1 (1.5 kNm in the Italian run, 1 kNm in the English one): an
# eccentricity of M1 / NSd = 1.5E+20 m (1E+20 m), beyond the 1E+18 m that the section solver reads.
# "Calcola" tells the load and the bound, starts no solver and writes no file; an axial force other
# than 0 below 1E-33 kN (1E-34 kN in Italian, -1E-34 kN in English) is told as too small for the
# solver.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 0.00000000000000000001
it: set Ancoraggi1.Text3 1.5
en: set Ancoraggi1.Text3 1
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Lo sforzo normale NSd = 1E-20 kN è troppo piccolo per i momenti M1 = 1,5 kNm e M2 = 0 kNm: la loro eccentricità M / NSd = 1,5E+20 m supera il massimo di 1E+18 m che l'elaboratore della sezione della piastra accetta. Inserire NSd = 0 per la sola flessione, oppure uno sforzo normale maggiore. Nessun calcolo eseguito.
en: expect-msgbox The axial force NSd = 1E-20 kN is too small for the moments M1 = 1 kNm and M2 = 0 kNm: their eccentricity M / NSd = 1E+20 m is beyond the largest of 1E+18 m that the base-plate section solver takes. Enter NSd = 0 for bending alone, or a larger axial force. Nothing was calculated.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect-nofile 1.in
expect-ended False
en: expect Ancoraggi1.Text55 0.00000000000000000001
it: set Ancoraggi1.Text55 0.0000000000000000000000000000000001
en: set Ancoraggi1.Text55 -0.0000000000000000000000000000000001
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Lo sforzo normale NSd = 1E-34 kN è troppo piccolo per i momenti M1 = 1,5 kNm e M2 = 0 kNm: uno sforzo normale diverso da 0 deve essere di almeno 1E-33 kN per l'elaboratore della sezione della piastra. Inserire NSd = 0 per la sola flessione, oppure uno sforzo normale maggiore. Nessun calcolo eseguito.
en: expect-msgbox The axial force NSd = -1E-34 kN is too small for the moments M1 = 1 kNm and M2 = 0 kNm: an axial force other than 0 must be at least 1E-33 kN for the base-plate section solver. Enter NSd = 0 for bending alone, or a larger axial force. Nothing was calculated.
expect-nofile 1.in
# NSd = 0 is bending alone: the solver takes it (the English run).
en: set Ancoraggi1.Text55 0
en: click Ancoraggi3.Command1
en: expect-started elaboratore
en: expect-lines cur.out 5
