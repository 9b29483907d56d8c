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
expect-msgbox The selected file is not a valid project file. The value of MSd1 (1e308) is not written as its box takes it: digits only, one point or comma and a minus sign in front.\n{folder}/huge.BTernu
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
# A text with a thousands separator, or with letters after its digits, cannot be pasted: the box
# keeps its number, with a beep; under English regional settings a comma separates thousands, and
# the message says so.
set Muratura.Text3 1
answer msgbox ok
set Muratura.Text55 1,234.5
expect-msgbox The box NSd does not take a comma: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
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
expect-msgbox The selected file is not a valid project file. The value of NSd (20abc) is not a number.\n{folder}/letters.BTernu
expect Muratura.Text55 20
expect Muratura.Text3 1
set Muratura.Text55 20
click Muratura.Command10
expect Ancoraggi33.Text13 7.50
# Here a comma separates thousands: typed into N_Sd it is not taken, and the message says why.
set Muratura.Text55 
answer msgbox ok
type Muratura.Text55 2,
expect-msgbox The box NSd does not take a comma: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Muratura.Text55 2
# "2.000" is two thousand or two: "Calcola" names N_Sd, keeps its text and computes nothing.
type Muratura.Text55 .000
answer msgbox ok
click Muratura.Command10
expect-msgbox The value of NSd (2.000) cannot be used in the calculation: a separator followed by three digits may separate thousands. Type the number without a thousands separator (2000), or with a fourth decimal (2.0000) if it has three decimals.
expect Muratura.Text55 2.000
expect Muratura.ActiveControl Text55
expect Ancoraggi33.Text13 
expect Muratura.Command2.Visible False
# Pasted, "1,000" is refused at once and N_Sd keeps its value.
set Muratura.Text55 20
answer msgbox ok
set Muratura.Text55 1,000
expect-msgbox The value of NSd (1,000) cannot be used in the calculation: a separator followed by three digits may separate thousands. Type the number without a thousands separator (1000), or with a fourth decimal (1.0000) if it has three decimals.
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
