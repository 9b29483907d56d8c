# The ways a calculation stops, in Italian: missing input, reinforcement too small, a cover below
# the certified minimum, a spacing and a member width out of their rules.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
click Riprese1.Command1
expect Riprese1.Label35                                              Attenzione!                                                       E' necessario completare tutti i campi richiesti (Sollecitazioni: sforzo normale).
expect Riprese1.Label35.BackColor &H0000FFFF&
expect Riprese1.ActiveControl Text3
expect-beeps 1
# Filling the box makes the caution stale: it goes at the change, before the next "Calcola".
set Riprese1.Text3 0
expect Riprese1.Label35 
expect Riprese1.Label35.BackColor &H00FAF3EE&
answer msgbox discard
answer open joint.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Label35 
# N 100 and M 50 need more steel than the top bars have: the run stops with nothing shown and quotes
# the area that the tie of 271,12 kN needs, 271,12 / 434,78 x 1000 = 623,59 mm², and the 565,49 there.
set Riprese1.Text3 100
click Riprese1.Command1
expect Riprese1.Label35 Armatura effettiva non sufficiente: inserire maggiore armatura superiore post-installata (A_s,nec = 623,59 mm² necessaria, A_s,eff = 565,49 mm² presente)
expect Riprese1.Command2.Visible False
expect Risultatisup.Text59 
expect Riprese1.Text18 
# A cover below the certified minimum: red box, focus, message, no main result.
set Riprese1.Text3 
set Riprese1.Text24 20
click Riprese1.Command1
expect Riprese1.Label35 Il copriferro superiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 41,08 mm
expect Riprese1.Text24.BackColor &H000000FF&
expect Riprese1.ActiveControl Text24
expect Riprese1.Text18 
expect Riprese1.Label40 
expect Riprese1.Command3.Visible False
# The next complete run clears the message; the cover box takes its colour back.
set Riprese1.Text24 45
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Text24.BackColor &H80000005&
expect Riprese1.Command2.Visible True
# The bottom spacing against five diameters: message box and focus.
set Riprese1.Text31 50
answer msgbox ok
click Riprese1.Command1
expect-msgbox Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 60 mm: 5 volte il diametro di 12 mm e almeno 50 mm)
expect Riprese1.ActiveControl Text31
expect Riprese1.Command2.Visible False
# Said once when the box is left: a second click leaves the box for "Calcola", which refuses the
# spacing by the same words and brings the focus back.
answer msgbox ok
click Riprese1.Command1
expect-msgbox Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 60 mm: 5 volte il diametro di 12 mm e almeno 50 mm)
expect Riprese1.ActiveControl Text31
expect Riprese1.Command2.Visible False
# A changed diameter is a new limit, told once more when the box is left.
choose Riprese1.Combo8 16
answer msgbox ok
leave Riprese1.Text31
expect-msgbox Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 80 mm: 5 volte il diametro di 16 mm e almeno 50 mm)
expect Riprese1.ActiveControl Text31
leave Riprese1.Text31
expect Riprese1.ActiveControl Text32
# A spacing typed anew is told of anew, even as the one told before.
set Riprese1.Text31 55
set Riprese1.Text31 50
answer msgbox ok
leave Riprese1.Text31
expect-msgbox Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 80 mm: 5 volte il diametro di 16 mm e almeno 50 mm)
expect Riprese1.ActiveControl Text31
