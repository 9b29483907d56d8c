# Boxes below their least value and separators that may separate thousands, in the bar window in
# Italian under Italian regional settings: two 8 mm bars in Tenacor ZR LS 100 apart on a
# non-bearing layer (e1 10, alpha_M 2), h_ef 80, h 160, N 2 kN: 1 kN on each bar. A lever arm of
# -5 mm is named in a message and nothing is computed; a point that may separate thousands is
# refused where it arrives, naming the box.
include ../../verification/bar_group/scripts/parts/pair_8mm_it_en.fsi
choose Barre1.Combo2 Fissaggio con strato non portante
set Barre1.Text1 10
set Barre1.Text2 2
set Barre1.Text55 2
click Barre3.Command1
expect Barre3.Text13 1,00
# e1 pasted as -5.
set Barre1.Text1 -5
answer msgbox ok
click Barre3.Command1
expect-msgbox Il valore di e1 (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect-msgbox-title Attenzione
expect Barre1.Text1 -5
expect Barre1.ActiveControl Text1
expect Barre1.Label35 
expect Barre3.Text13 
set Barre1.Text1 10
# N_Sd typed "1,000": the comma is the decimal separator here, so the box holds 1.000, one kN:
# 1 / 2 = 0,50 kN on each bar.
set Barre1.Text55 
type Barre1.Text55 1,000
expect Barre1.Text55 1.000
click Barre3.Command1
expect Barre3.Text13 0,50
# Typed with a point after a digit, the point may separate thousands: it is refused, naming N_Sd,
# and the digits after it make the thousand.
set Barre1.Text55 
answer msgbox ok
type Barre1.Text55 1.000
expect-msgbox La casella NSd non accetta il punto dopo una cifra: il separatore decimale è la virgola (12,5) e un numero si scrive senza separatore delle migliaia (1000).
expect Barre1.Text55 1000
# Pasted as the program's own messages write a thousand, "1.000" is refused at once: h_ef keeps its
# 80 mm.
answer msgbox ok
set Barre1.Text10 1.000
expect-msgbox Il valore incollato in hef (1.000): il punto seguito da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore delle migliaia (1000), oppure con la virgola (1,000) se ha tre decimali.
expect Barre1.Text10 80
set Barre1.Text55 2
click Barre3.Command1
expect Barre3.Text13 1,00
# A decimal below every number a double holds, "0." with 400 zeros and a 1, is neither 0 nor beyond
# the largest value: left in h_ef it is not put up to h_ef,min, and "Calcola" tells it as too
# small, keeps it and computes nothing.
set Barre1.Text10 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
leave Barre1.Text10
expect Barre1.Text10 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
click Barre3.Command1
expect-msgbox Il valore di hef (0,0000000000000000000000...) non può essere usato nel calcolo: è troppo piccolo; un numero diverso da 0 non può essere minore di 1E-307 mm in valore assoluto.
expect Barre1.ActiveControl Text10
expect Barre3.Text13 
set Barre1.Text10 80
click Barre3.Command1
expect Barre3.Text13 1,00
