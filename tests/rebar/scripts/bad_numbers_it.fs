# Numbers the joint calculation cannot take, in Italian under Italian regional settings: an
# existing spacing of 99,999,999,999 mm read from a project file and a number of 400 digits typed
# are each named in a message before anything is computed; the text stays and no result shows.
lang 3
put joint.RebarITATernu fixtures/huge_spacing.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Text36 99999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox Il valore di interasse esistente superiore (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
expect-msgbox-title Attenzione
expect Riprese1.Text36 99999999999
expect Riprese1.Label35 
expect Risultatisup.Text59 
expect Riprese1.Command2.Visible False
set Riprese1.Text36 200
set Riprese1.Text24 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox Il valore di copriferro superiore (999999999999999999999999...) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
expect Riprese1.Label35 
# Back to the file's cover of 40: the top bars' axes at 46 carry 213,87 kN.
set Riprese1.Text24 40
click Riprese1.Command1
expect Risultatisup.Text59 213,87
# A spacing typed "1,000": the comma is the decimal separator here, so the box holds 1.000, one
# millimetre, below s_min = max(50, 5 x 12) = 60 mm: leaving the box says so and keeps the focus.
set Riprese1.Text11 
type Riprese1.Text11 1,000
expect Riprese1.Text11 1.000
answer msgbox ok
leave Riprese1.Text11
expect-msgbox Barre post-installate, armatura superiore: interasse minore del valore minimo (s_min = 60 mm: 5 volte il diametro di 12 mm e almeno 50 mm)
expect Riprese1.Text11 1.000
expect Riprese1.ActiveControl Text11
# Pasted with a point, "1.000" may be a thousand: refused at once, and the box keeps its spacing.
set Riprese1.Text11 200
answer msgbox ok
set Riprese1.Text11 1.000
expect-msgbox Il valore incollato in interasse superiore (1.000): il punto seguito da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore delle migliaia (1000), oppure con la virgola (1,000) se ha tre decimali.
expect Riprese1.Text11 200
# A negative cover: its sign cannot be typed, and pasted it is refused with the box's least value.
answer msgbox ok
set Riprese1.Text24 -45
expect-msgbox Il valore di copriferro superiore (-45) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect Riprese1.Text24 40
key Riprese1.Text24 -
expect Riprese1.Text24 40
# Nor is it opened from a project file: the file is refused, naming the box and the file, and the
# project on screen stays.
put copriferro.RebarITATernu fixtures/negative_cover.RebarITATernu
answer msgbox no
answer open copriferro.RebarITATernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 40 (Barre post-installate, armatura superiore: copriferro), il valore (-45) non può essere usato nel calcolo: deve essere maggiore di 0 mm.\n{folder}/copriferro.RebarITATernu
expect Riprese1.Text24 40
expect Riprese1.Text11 200
click Riprese1.Command1
expect Risultatisup.Text59 213,87
# A decimal below the range of the calculation's numbers, "0." with 400 zeros and a 1, is too small,
# never too large: in N_Ed "Calcola" names the box and computes nothing; in alpha_3 it is below the
# least value 0,7, which the box takes instead, saying so.
set Riprese1.Text3 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
click Riprese1.Command1
expect-msgbox Il valore di NEd (0,0000000000000000000000...) non può essere usato nel calcolo: è troppo piccolo; un numero diverso da 0 non può essere minore di 1E-307 kN in valore assoluto.
expect Riprese1.ActiveControl Text3
expect Risultatisup.Text59 
set Riprese1.Text3 
click Riprese1.Command5
set Riprese1.Text40 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
leave Riprese1.Text40
expect-msgbox Barre post-installate, armatura superiore: α3 minore del valore minimo (α3,min = 0,7: la casella ora contiene 0,7)
expect Riprese1.Text40 0.7
