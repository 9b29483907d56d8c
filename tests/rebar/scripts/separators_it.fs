# Separators typed into the boxes of the rebar window in Italian under Italian regional settings. The
# joint of the serviceability example (new covers 45) under M 50 and N typed "-,5": the comma
# before the first digit is the decimal separator, -0,5 kN as "-.5" gives it, so the numbers of that
# flow come back, S_Ed = 217,78 above and -6,12 below. ".5" and ".125" are a half and an eighth in
# every box that takes decimals; a point after a digit may separate thousands and is refused with
# the message naming the box. A file cut inside its last line is refused by that line.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
put tagliato.RebarITATernu fixtures/cut_inside.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
set Riprese1.Text3 
key Riprese1.Text3 -
key Riprese1.Text3 ,
key Riprese1.Text3 5
expect Riprese1.Text3 -.5
click Riprese1.Command1
expect Risultatisup.Text59 217,78
expect Risultatiinf.Text59 -6,12
set Riprese1.Text4 
type Riprese1.Text4 .5
expect Riprese1.Text4 .5
click Riprese1.Command5
set Riprese1.Text25 
type Riprese1.Text25 .125
expect Riprese1.Text25 .125
set Riprese1.Text25 0
click Riprese1.Command6
# Three decimals with the comma are decimals; with the point after a digit they may be a thousand.
set Riprese1.Text36 
type Riprese1.Text36 1,125
expect Riprese1.Text36 1.125
set Riprese1.Text36 
answer msgbox ok
type Riprese1.Text36 1.125
expect-msgbox La casella interasse esistente superiore non accetta il punto dopo una cifra: il separatore decimale è la virgola (12,5) e un numero si scrive senza separatore delle migliaia (1000).
expect Riprese1.Text36 1125
set Riprese1.Text36 200
answer msgbox no
answer open tagliato.RebarITATernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 50 (Prodotto e condizioni di installazione: prodotto), il valore (0) non termina con il fine riga: il file è stato troncato e il valore può esserlo con esso.\n{folder}/tagliato.RebarITATernu
expect Riprese1.Text36 200
