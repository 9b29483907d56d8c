# Separators typed and pasted into N_Sd of the rod window, in English under English regional
# settings, where the point is the decimal separator and the comma separates thousands. Four M12
# rods of class 5.8 in the polyester resin (alpha_M 2): N_Sd / 4 on each rod.
include ../../resin/scripts/parts/rods_polyester_M12_it_en.fsi
set Ancoraggi1.Text2 2
# Typed with the point, three decimals are decimals: 2.375 / 4 = 0.59375, shown 0.59.
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 2.375
expect Ancoraggi1.Text55 2.375
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0.59
# A comma before the first digit can separate no thousands: ",5" is a half, 0.5 / 4 = 0.125, shown
# 0.13.
set Ancoraggi1.Text55 
type Ancoraggi1.Text55 ,5
expect Ancoraggi1.Text55 .5
click Ancoraggi3.Command1
expect Ancoraggi3.Text13 0.13
# A comma after a digit may separate thousands: refused with the message naming the box, and the
# keys after it make the number typed, 1125 and 12500.5.
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 1,125
expect-msgbox The box NSd does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Ancoraggi1.Text55 1125
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 12,500.5
expect Ancoraggi1.Text55 12500.5
# A second point is refused the same way.
set Ancoraggi1.Text55 
answer msgbox ok
type Ancoraggi1.Text55 1.5.
expect-msgbox The box NSd already holds a decimal separator: a number has one only and is typed without a thousands separator (1000).
expect Ancoraggi1.Text55 1.5
# Pasted: the point and three decimals are taken; the comma and three digits may be a thousand,
# refused whole with both readings; two separators are refused.
set Ancoraggi1.Text55 24
set Ancoraggi1.Text55 2.375
expect Ancoraggi1.Text55 2.375
set Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 1,125
expect-msgbox The value pasted into NSd (1,125): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1125), or with the point (1.125) if it has three decimals.
expect Ancoraggi1.Text55 24
answer msgbox ok
set Ancoraggi1.Text55 12,500.5
expect-msgbox The value pasted into NSd (12,500.5) has more than one separator: a number has one decimal separator only, the point (12.5), and is typed without a thousands separator (1000).
expect Ancoraggi1.Text55 24
set Ancoraggi1.Text55 1,5
expect Ancoraggi1.Text55 1.5
expect-beeps 2
