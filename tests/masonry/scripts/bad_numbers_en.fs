# Numbers a verification cannot take, in English under English regional settings: each is named in
# a message before anything is computed, its text stays, and no result, "Inf" or "NaN" shows.
lang 1
start
# M1 of 1e308 in a project file (four rods d 8 in solid brick, N_Sd 20 kN): no key writes an
# exponent, so the file is refused, naming the box, its value and the file, and nothing opens.
put huge.BTernu ../fixtures/huge_moment.BTernu
answer open huge.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: line 29 (MSd1), the value (1e308) is not written as its box takes it: digits only, one point or comma and a minus sign in front.\n{folder}/huge.BTernu
expect-msgbox-title Caution
include typed_huge_moment.part
expect-msgbox The value of MSd1 (10000000) cannot be used in the calculation: its magnitude may not exceed 1,000,000 kNm.
expect-msgbox-title Caution
expect Muratura.Text3 10000000
expect Ancoraggi33.Text13 
expect Ancoraggi33.Text42 
expect Muratura.Command4.Visible False
expect Muratura.Command2.Visible False
# At the limit the verification runs: 1,000,000 kNm over two rows 200 apart,
# 20 / 4 + 1,000,000 / (2 x 0.2) = 2,500,005 kN on the top rods.
set Muratura.Text3 1000000
click Muratura.Command10
expect Ancoraggi33.Text13 2,500,005.00
# A text with two separators, or with letters after its digits, cannot be pasted: the box keeps its
# number, with a beep; the message of the separators names the box.
set Muratura.Text3 1
answer msgbox ok
set Muratura.Text55 1,234.5
expect-msgbox The value pasted into NSd (1,234.5) has more than one separator: a number has one decimal separator only, the point (12.5), and is typed without a thousands separator (1000).
expect Muratura.Text55 20
set Muratura.Text55 20abc
expect Muratura.Text55 20
expect-beeps 2
# In a project file such a text is never read as its leading 20: the file is refused, naming the
# box, its value and the file, and the design on screen stays.
put letters.BTernu ../fixtures/letters_in_force.BTernu
answer msgbox discard
answer open letters.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: line 22 (NSd), the value (20abc) is not a number.\n{folder}/letters.BTernu
expect Muratura.Text55 20
expect Muratura.Text3 1
set Muratura.Text55 20
click Muratura.Command10
expect Ancoraggi33.Text13 7.50
# Here a comma separates thousands: typed into N_Sd after a digit it is not taken, and the message
# says why.
set Muratura.Text55 
answer msgbox ok
type Muratura.Text55 2,
expect-msgbox The box NSd does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Muratura.Text55 2
# "2.000" with the format's own decimal point is two: 2 / 4 + 1 / (2 x 0.2) = 0.5 + 2.5 = 3.00 kN
# on the top rods.
type Muratura.Text55 .000
click Muratura.Command10
expect Muratura.Text55 2.000
expect Ancoraggi33.Text13 3.00
# Pasted, "1,000" may be a thousand: refused at once, and N_Sd keeps its value.
set Muratura.Text55 20
answer msgbox ok
set Muratura.Text55 1,000
expect-msgbox The value pasted into NSd (1,000): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1000), or with the point (1.000) if it has three decimals.
expect Muratura.Text55 20
# A lever arm of -5 mm: its sign is no key of the box, and pasted it is refused with its least value.
choose Muratura.Combo2 With non-bearing layer
set Muratura.Text1 10
key Muratura.Text1 -
expect Muratura.Text1 10
answer msgbox ok
set Muratura.Text1 -5
expect-msgbox The value of e1 (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect Muratura.Text1 10
