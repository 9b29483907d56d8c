# Separators typed and pasted into N_Sd of the rod window, in Italian under Italian regional
# settings, where the comma is the decimal separator and the point separates thousands. Four M12
# rods of class 5.8 in the polyester resin (alpha_M 2): N_Sd / 4 on each rod.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
set Ancoraggi1.Text2 2
# Typed with the comma, three decimals are decimals: 12,345 / 4 = 3,08625, shown 3,09.
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 12,345
expect Ancoraggi1.Text55 12.345
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 3,09
# A point before the first digit can separate no thousands: ".5" is a half, 0,5 / 4 = 0,125, shown
# 0,13; ".125" is 0,125 / 4 = 0,03125, shown 0,03.
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 .5
expect Ancoraggi1.Text55 .5
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0,13
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 .125
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0,03
# A point after a digit may separate thousands: refused with the message naming the box, the box
# keeps what it had, and the keys after it make the number typed, 1000,5.
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 1.000,5
expect-msgbox La casella NSd non accetta il punto dopo una cifra: il separatore decimale è la virgola (12,5) e un numero si scrive senza separatore delle migliaia (1000).
expect-beeps 0
expect Ancoraggi1.Text55 1000.5
# 1000,5 / 4 = 250,125 on each rod, shown 250,13.
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 250,13
set Ancoraggi1.Text55 
answer msgbox ok
answer msgbox ok
type Ancoraggi1.Text55 1.000.000
expect Ancoraggi1.Text55 1000000
# A second separator: "12,500.5" of an English habit, the comma being the decimal separator here.
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 12,500.5
expect-msgbox La casella NSd ha già il separatore decimale: un numero ne ha uno solo e si scrive senza separatore delle migliaia (1000).
expect Ancoraggi1.Text55 12.5005
# Pasted: the comma and three decimals are taken; the point and three digits may be a thousand,
# refused whole with both readings in the format's notation; two separators are refused.
set Ancoraggi1.Text55 24
set Ancoraggi1.Text55 12,345
expect Ancoraggi1.Text55 12.345
set Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 2.375
expect-msgbox Il valore incollato in NSd (2.375): il punto seguito da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore delle migliaia (2375), oppure con la virgola (2,375) se ha tre decimali.
expect Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 1.000,5
expect-msgbox Il valore incollato in NSd (1.000,5) ha più di un separatore: un numero ha un solo separatore decimale, la virgola (12,5), e si scrive senza separatore delle migliaia (1000).
expect Ancoraggi1.Text55 24
set Ancoraggi1.Text55 1234.567
expect Ancoraggi1.Text55 1234.567
set Ancoraggi1.Text55 .5
expect Ancoraggi1.Text55 .5
expect-beeps 2
