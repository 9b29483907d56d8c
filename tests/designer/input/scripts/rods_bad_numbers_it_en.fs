# Texts that the rod window's boxes take and what "Calcola" makes of them, in each language under
# its regional settings. Four M12 rods of class 5.8 in the polyester resin on a non-bearing layer
# (e1 20, alpha_M 2), C30/37, h_ef 110, h 200, spacings 100, a 200 x 200 x 10 plate, N 24 kN and V 4
# kN: 6 kN on each rod, V_Rd,s = 2 x 66 (1 - 6 / 28) / (6 + 20) / 1.25 = 3.19. A value beyond
# 1,000,000 in magnitude, pasted or of 400 digits, stays as typed when its box is left; "Calcola"
# names the box and its limit, keeps the text and computes nothing, with no request to complete the
# boxes. ".6" is 0.6 kN, 0.15 on each rod. A spacing of 1,000,000 mm makes the least plate side 2 d0
# + s1 = 2 x 14 + 1,000,000 mm, which no box takes: the plate check says so, keeps the plate side
# and nothing is computed.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
# alpha_M of eleven digits, pasted.
set Ancoraggi1.Text2 99999999999
leave Ancoraggi1.Text2
expect Ancoraggi1.Text2 99999999999
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Il valore di alfaM (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000.
en: expect-msgbox The value of alfaM (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000.
expect-beeps 0
expect Ancoraggi1.Text2 99999999999
expect Ancoraggi1.ActiveControl Text2
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text13 
expect Ancoraggi3.Text49 
expect Ancoraggi2.Text47 
set Ancoraggi1.Text2 2
# A member thickness of eleven digits.
set Ancoraggi1.Text33 99999999999
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Il valore di h (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
en: expect-msgbox The value of h (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect Ancoraggi1.Text33 99999999999
expect Ancoraggi1.ActiveControl Text33
expect Ancoraggi3.Text13 
set Ancoraggi1.Text33 200
# A shear of 400 digits, which no double holds.
set Ancoraggi1.Text58 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Il valore di VSd1 (999999999999999999999999...) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 kN.
en: expect-msgbox The value of VSd1 (999999999999999999999999...) cannot be used in the calculation: its magnitude may not exceed 1,000,000 kN.
expect-beeps 0
expect Ancoraggi1.Text58 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text6 
set Ancoraggi1.Text58 4
# The design computes again: 24 / 4 = 6.00 on each rod, V_Rd,s 3.19.
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text13 {6.00}
expect Ancoraggi3.Text49 {3.19}
# A tension written ".6".
set Ancoraggi1.Text55 .6
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text13 {0.15}
set Ancoraggi1.Text55 24
# A spacing at the limit, which makes the least plate side too large for any box.
set Ancoraggi1.Text50 1000000
leave Ancoraggi1.Text50
expect Ancoraggi1.Text14 200
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Lato della piastra minore dell'interasse dei fori più due volte il diametro del foro (bfix,min = 1.000.028,00 mm: oltre il valore più grande che una casella accetta, 1.000.000 mm; la casella resta 200)
en: expect-msgbox Plate side is less than the hole spacing plus twice the hole diameter (bfix,min = 1,000,028.00 mm: beyond the largest value a box takes, 1,000,000 mm; the box keeps 200)
expect Ancoraggi1.Text14 200
expect Ancoraggi1.Text50 1000000
expect Ancoraggi1.ActiveControl Text14
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text13 
