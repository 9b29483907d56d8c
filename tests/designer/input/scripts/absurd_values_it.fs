# Values the calculation cannot carry, in Italian under Italian regional settings: a typed
# eccentricity of eleven digits is named and replaced by the largest value; a project file with an
# eccentricity of 1e308 is refused, naming the box, and the design stays; a plate side of 0.001 mm
# from a file stops "Calcola" with a message that names it.
include ../../section/scripts/parts/rods_4xM16_it.fsi
set Ancoraggi1.Text55 12
set Ancoraggi1.Text19 12345678901
answer msgbox ok
leave Ancoraggi1.Text19
expect-msgbox Il valore di eN1 (12345678901) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm. (la casella ora contiene 1000000)
expect-msgbox-title Attenzione
expect Ancoraggi1.Text19 1000000
expect Ancoraggi1.ActiveControl Text19
set Ancoraggi1.Text19 -25
leave Ancoraggi1.Text19
expect Ancoraggi1.Text19 -25
# The file of the golden design with eN1 = 1e308.
put assurdo.ternuBF ../fixtures/rods_1e308.ternuBF
answer msgbox discard
answer open assurdo.ternuBF
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido. Il valore di eN1 (1e308) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
expect Ancoraggi1.Text19 -25
expect Ancoraggi1.Text55 12
expect Ancoraggi1.Combo5 Tenacor RX 720
# A project file with a plate side of 0.001 mm: read, but "Calcola" refuses the plate.
put piastra.ternuBF ../fixtures/rods_plate_0.001.ternuBF
answer msgbox discard
answer open piastra.ternuBF
click MDIForm1.Apri
expect Ancoraggi1.Text14 0.001
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox Il valore di bfix (0.001) non può essere usato nel calcolo: i lati della piastra devono misurare almeno 0,01 mm.
expect Ancoraggi1.ActiveControl Text14
expect Ancoraggi1.Label35       Attenzione! E' necessario completare tutti i campi richiesti. Primo campo da completare: b_fix.
expect-nofile 1.in
