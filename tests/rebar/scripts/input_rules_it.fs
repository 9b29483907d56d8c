# The rules of the boxes while the user types and leaves them, in Italian: key filters, the values
# brought into range with a warning that names the limit and what the box holds now, the warnings
# that take the focus back.
lang 3
start
# Key filters: a comma in an empty cover box is its decimal point (",5" is a half); a leading 0,
# which changes nothing, is dropped; a second separator is refused with a message naming the box.
key Riprese1.Text24 ,
expect Riprese1.Text24 .
key Riprese1.Text24 Backspace
key Riprese1.Text24 0
expect Riprese1.Text24 
key Riprese1.Text24 4
key Riprese1.Text24 ,
key Riprese1.Text24 5
answer msgbox ok
key Riprese1.Text24 .
expect-msgbox La casella copriferro superiore ha già il separatore decimale: un numero ne ha uno solo e si scrive senza separatore delle migliaia (1000).
expect Riprese1.Text24 4.5
# Leaving the cover of 4.5 mm: 20 takes its place, the warning says so and the focus comes back.
answer msgbox ok
key Riprese1.Text26 1
expect-msgbox Barre post-installate, armatura superiore: copriferro minore del valore minimo (c_min = 20 mm: la casella ora contiene 20)
expect-msgbox-title Attenzione
expect Riprese1.Text24 20
# An existing diameter is whole: a point is refused, naming the box.
answer msgbox ok
key Riprese1.Text26 .
expect-msgbox La casella diametro esistente superiore accetta solo numeri interi, senza separatore decimale.
key Riprese1.Text26 2
expect Riprese1.Text26 12
key Riprese1.Text3 -
key Riprese1.Text3 1
key Riprese1.Text3 2
key Riprese1.Text3 ,
key Riprese1.Text3 5
expect Riprese1.Text3 -12.5
key Riprese1.Text11 a
expect Riprese1.Text11 
# Pasted text is taken as the keys take it typed in full, or refused whole.
set Riprese1.Text31 1,5
expect Riprese1.Text31 1.5
set Riprese1.Text31 1,5 mm
expect Riprese1.Text31 1.5
# Values brought into range on leaving: covers, alpha_3 and the angle, each with its warning, the
# focus back in the box.
set Riprese1.Text32 1.5
answer msgbox ok
leave Riprese1.Text32
expect-msgbox Barre post-installate, armatura inferiore: copriferro minore del valore minimo (c_min = 20 mm: la casella ora contiene 20)
expect Riprese1.Text32 20
expect Riprese1.ActiveControl Text32
set Riprese1.Text24 
answer msgbox ok
leave Riprese1.Text24
expect-msgbox Barre post-installate, armatura superiore: copriferro minore del valore minimo (c_min = 20 mm: la casella ora contiene 20)
expect Riprese1.Text24 20
# In range: nothing is said and the focus moves on.
set Riprese1.Text24 20
leave Riprese1.Text24
expect Riprese1.ActiveControl Combo9
click Riprese1.Command5
set Riprese1.Text2 1000001
answer msgbox ok
leave Riprese1.Text2
expect-msgbox Barre post-installate, armatura inferiore: α3 maggiore del valore massimo (α3,max = 1: la casella ora contiene 1)
expect Riprese1.Text2 1
set Riprese1.Text40 0.65
answer msgbox ok
leave Riprese1.Text40
expect-msgbox Barre post-installate, armatura superiore: α3 minore del valore minimo (α3,min = 0,7: la casella ora contiene 0,7)
expect Riprese1.Text40 0.7
set Riprese1.Text6 99999999999
answer msgbox ok
leave Riprese1.Text6
expect-msgbox Sollecitazioni: angolo del modello tirante-puntone maggiore del valore massimo (θ_max = 45 °: la casella ora contiene 45)
expect Riprese1.Text6 45
expect Riprese1.ActiveControl Text6
set Riprese1.Text6 
answer msgbox ok
leave Riprese1.Text6
expect-msgbox Sollecitazioni: angolo del modello tirante-puntone minore del valore minimo (θ_min = 22 °: la casella ora contiene 22)
expect Riprese1.Text6 22
# Spacings: 5 d and 50 mm for the RX 720, the focus comes back.
choose Riprese1.Combo4 12
set Riprese1.Text11 60
leave Riprese1.Text11
expect Riprese1.Text11 60
answer msgbox ok
set Riprese1.Text11 55
leave Riprese1.Text11
expect-msgbox Barre post-installate, armatura superiore: interasse minore del valore minimo (s_min = 60 mm: 5 volte il diametro di 12 mm e almeno 50 mm)
expect-msgbox-title Attenzione
expect Riprese1.ActiveControl Text11
set Riprese1.Text11 60
leave Riprese1.Text11
# The seismic product: 4 d and 40 mm, in the bottom bars, which the advanced options cover while
# they are open.
click Riprese1.Command6
choose Riprese1.Combo17 Tenacor RX 910 Quake
choose Riprese1.Combo8 12
set Riprese1.Text31 48
leave Riprese1.Text31
answer msgbox ok
set Riprese1.Text31 45
leave Riprese1.Text31
expect-msgbox Barre post-installate, armatura inferiore: interasse minore del valore minimo (s_min = 48 mm: 4 volte il diametro di 12 mm e almeno 40 mm)
expect Riprese1.ActiveControl Text31
set Riprese1.Text31 48
leave Riprese1.Text31
# Member sizes per section: the new member cannot be larger than the existing one.
click Riprese1.Label28
expect Riprese1.Text7 
expect Riprese1.Label12 kN
set Riprese1.Text12 500
leave Riprese1.Text12
set Riprese1.Text7 300
answer msgbox ok
leave Riprese1.Text7
expect-msgbox La base della struttura esistente non può essere inferiore alla base della struttura nuova
expect Riprese1.ActiveControl Text7
set Riprese1.Text7 600
leave Riprese1.Text7
# Application type 4 takes compression only; type 5 needs a moment.
click Riprese1.Option4
expect Riprese1.Text4.Locked True
expect Riprese1.Text5.Locked True
expect Riprese1.Text7 1.000
set Riprese1.Text3 5
answer msgbox ok
leave Riprese1.Text3
expect-msgbox La tipologia di applicazione scelta consente di effettuare solo verifiche in compressione: inserire valore negativo dello sforzo normale
set Riprese1.Text3 -5
leave Riprese1.Text3
click Riprese1.Label71
expect Riprese1.Option5.Value True
expect Riprese1.Text14.Locked False
set Riprese1.Text5 -
answer msgbox ok
leave Riprese1.Text5
expect-msgbox Inserire un momento flettente
expect Riprese1.ActiveControl Text5
