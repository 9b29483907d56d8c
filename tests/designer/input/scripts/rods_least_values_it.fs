# Boxes below their least value and separators that may separate thousands, in the rod window in Italian
# under Italian regional settings. Four M12 rods of class 5.8 in the polyester resin on a
# non-bearing layer (e1 20, alpha_M 2), C30/37, h_ef 110, h 200, spacings 100, a 200 x 200 x 10
# plate, N 24 kN and V 4 kN: 1 kN of shear on each rod against V_Rd,s = 2 x 66 (1 - 6 / 28) /
# (6 + 20) / 1.25 = 3.19, ratio 1 / 3.19 = 0.31. With e1 = -5 the lever arm would be 6 - 5 = 1 mm
# and V_Rd,s = 2 x 66 (1 - 6 / 28) / 1 / 1.25 = 82.97, ratio 0.01: the box is named with its least
# value and nothing is computed. The same for a plate thickness of -5, which is not saved either.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
set Ancoraggi1.Text2 2
click Ancoraggi3.Command1
expect Ancoraggi3.Text6 1,00
expect Ancoraggi3.Text49 3,19
expect Ancoraggi3.Text2 0,31
# e1 typed as -5: the box takes the sign; "Calcola" refuses it.
set Ancoraggi1.Text1 
type Ancoraggi1.Text1 -5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox Il valore di e1 (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect-msgbox-title Attenzione
expect Ancoraggi1.Text1 -5
expect Ancoraggi1.ActiveControl Text1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text49 
expect Ancoraggi3.Text2 
expect Ancoraggi2.Text47 
set Ancoraggi1.Text1 20
# A plate of -5 mm, typed: refused by "Calcola", and Save keeps no file that Open would refuse.
set Ancoraggi1.Text11 
type Ancoraggi1.Text11 -5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox Il valore di tfix (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect Ancoraggi3.Text13 
expect Ancoraggi1.ActiveControl Text11
answer msgbox ok
answer save lastra
answer msgbox ok
click MDIForm1.Salva
expect-msgbox Impossibile salvare il file "{folder}/lastra.ternuBF"\nIl progetto contiene dati che non potrebbero essere riaperti; un file esistente resta com'era. Riga 27 (tfix), il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect-nofile lastra.ternuBF
set Ancoraggi1.Text11 10
# N_Sd typed "1,000": the comma is the decimal separator here, so the box holds 1.000, one kN:
# 1 / 4 = 0,25 kN on each rod.
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 1,000
leave Ancoraggi1.Text55
expect Ancoraggi1.Text55 1.000
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0,25
# Pasted, "1.000" as the program's own messages write a thousand is refused at once.
set Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 1.000
expect-msgbox Il valore incollato in NSd (1.000): il punto seguito da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore delle migliaia (1000), oppure con la virgola (1,000) se ha tre decimali.
expect Ancoraggi1.Text55 24
# "0,125" is a decimal: 0.125 kN.
set Ancoraggi1.Text55 0,125
expect Ancoraggi1.Text55 0.125
set Ancoraggi1.Text55 24
click Ancoraggi3.Command1
expect Ancoraggi3.Text49 3,19
expect Ancoraggi3.Text2 0,31
# A member typed "1,000" is 1 mm, below h_min = h_ef + 30 = 140 mm: put up to it when its box is
# left, with the message.
set Ancoraggi1.Text33 
type Ancoraggi1.Text33 1,000
answer msgbox ok
leave Ancoraggi1.Text33
expect-msgbox Valore spessore elemento strutturale minore del valore minimo (h_min = 140,00 mm: la casella ora contiene 140)
expect Ancoraggi1.Text33 140
set Ancoraggi1.Text33 200
# A project file with a plate of -5 mm is refused, naming the box and the file, and the design on
# screen stays.
put piastra.ternuBF ../fixtures/rods_tfix_negative.ternuBF
answer msgbox discard
answer open piastra.ternuBF
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 27 (tfix), il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.\n{folder}/piastra.ternuBF
expect Ancoraggi1.Text11 10
expect Ancoraggi1.Text14 200
expect Ancoraggi1.Combo5 Tenacor GM LS
