# Texts that the bar window's boxes take and what "Calcola" makes of them, in each language under
# its regional settings: two 8 mm bars in Tenacor ZR LS 100 apart on a non-bearing layer (e1 10,
# alpha_M 2), h_ef 80, h 160, N 2 kN: 1 kN on each bar. A value beyond 1,000,000 in magnitude,
# pasted or of 400 digits, stays as typed when its box is left; "Calcola" names the box and its
# limit, keeps the text and computes nothing, with no request to complete the boxes. ".5" is a half
# under either format: 0.25 kN on each bar.
include ../../verification/bar_group/scripts/parts/pair_8mm_it_en.fsi
it: choose Barre1.Combo2 Fissaggio con strato non portante
en: choose Barre1.Combo2 With non-bearing layer
set Barre1.Text1 10
set Barre1.Text55 2
# alpha_M of eleven digits, pasted.
set Barre1.Text2 99999999999
leave Barre1.Text2
expect Barre1.Text2 99999999999
answer msgbox ok
click Barre3.Command1
it: expect-msgbox Il valore di alfaM (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000.
en: expect-msgbox The value of alfaM (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000.
expect-beeps 0
expect Barre1.Text2 99999999999
expect Barre1.ActiveControl Text2
expect Barre1.Label35 
expect Barre3.Text13 
expect Barre3.Text49 
set Barre1.Text2 2
# A member thickness of eleven digits.
set Barre1.Text33 99999999999
leave Barre1.Text33
expect Barre1.Text33 99999999999
answer msgbox ok
click Barre3.Command1
it: expect-msgbox Il valore di h (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
en: expect-msgbox The value of h (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect Barre1.Text33 99999999999
expect Barre1.ActiveControl Text33
expect Barre3.Text13 
set Barre1.Text33 160
# An embedment depth of 400 digits, which no double holds.
set Barre1.Text10 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Barre3.Command1
it: expect-msgbox Il valore di hef (999999999999999999999999...) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
en: expect-msgbox The value of hef (999999999999999999999999...) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect-beeps 0
expect Barre1.Text10 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
expect Barre1.ActiveControl Text10
expect Barre1.Label35 
expect Barre3.Text13 
set Barre1.Text10 80
# The design computes again: 2 / 2 = 1.00 on each bar.
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text13 {1.00}
# A tension written ".5".
set Barre1.Text55 .5
click Barre3.Command1
expect Barre1.Label35 
expect Barre3.Text13 {0.25}
