# Boxes below their least value and numbers that read like thousands, in the rod window in English
# under English regional settings. Four M12 rods of class 5.8 in the polyester resin on a
# non-bearing layer (e1 20, alpha_M 2), C30/37, h_ef 110, h 200, spacings 100, a 200 x 200 x 10
# plate, N 24 kN and V 4 kN: 1 kN of shear on each rod against V_Rd,s = 2 x 66 (1 - 6 / 28) /
# (6 + 20) / 1.25 = 3.19, ratio 1 / 3.19 = 0.31. With e1 = -5 the lever arm would be 6 - 5 = 1 mm
# and V_Rd,s = 2 x 66 (1 - 6 / 28) / 1 / 1.25 = 82.97, ratio 0.01: the box is named with its least
# value and nothing is computed. The same for a plate thickness of -5, which is not saved either.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
set Ancoraggi1.Text2 2
click Ancoraggi3.Command1
expect Ancoraggi3.Text6 1.00
expect Ancoraggi3.Text49 3.19
expect Ancoraggi3.Text2 0.31
# e1 pasted as -5: the box takes the sign, as its keys do; "Calcola" refuses it.
set Ancoraggi1.Text1 -5
leave Ancoraggi1.Text1
expect Ancoraggi1.Text1 -5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The value of e1 (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect-msgbox-title Caution
expect Ancoraggi1.ActiveControl Text1
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text49 
expect Ancoraggi3.Text2 
expect Ancoraggi2.Text47 
# Typed, the same.
set Ancoraggi1.Text1 
type Ancoraggi1.Text1 -5
expect Ancoraggi1.Text1 -5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The value of e1 (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect Ancoraggi3.Text49 
set Ancoraggi1.Text1 20
# A plate of -5 mm: refused by "Calcola", and Save keeps no file that Open would refuse.
set Ancoraggi1.Text11 -5
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The value of tfix (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect Ancoraggi1.ActiveControl Text11
expect Ancoraggi3.Text13 
answer msgbox ok
answer save piastra
answer msgbox ok
click MDIForm1.Salva
expect-msgbox The file "{folder}/piastra.ternuTR" could not be saved\nThe design holds data that could not be opened again; an existing file stays as it was. Line 27 (tfix), the value (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect-nofile piastra.ternuTR
set Ancoraggi1.Text11 10
# Here a comma separates thousands: typed into N_Sd after a digit it is not taken, and the message
# says why.
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 1,
expect-msgbox The box NSd does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Ancoraggi1.Text55 1
# "1.000" with the format's own decimal point is one kN: 1 / 4 = 0.25 kN on each rod.
type Ancoraggi1.Text55 .000
leave Ancoraggi1.Text55
expect Ancoraggi1.Text55 1.000
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0.25
# Pasted, "1,000" may be a thousand: refused at once, and N_Sd keeps its value.
set Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 1,000
expect-msgbox The value pasted into NSd (1,000): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1000), or with the point (1.000) if it has three decimals.
expect Ancoraggi1.Text55 24
click Ancoraggi3.Command1
expect Ancoraggi3.Text49 3.19
expect Ancoraggi3.Text2 0.31
# A tension of "0." with 400 zeros and a 1 is below every number a double holds: not a tension of
# 0, nor one beyond the largest value. "Calcola" tells it as too small and computes nothing.
set Ancoraggi1.Text55 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
click Ancoraggi3.Command1
expect-msgbox The value of NSd (0.0000000000000000000000...) cannot be used in the calculation: it is too small; a number other than 0 may not be less than 1E-307 kN in magnitude.
expect Ancoraggi1.Text55 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
expect Ancoraggi3.Text13 
