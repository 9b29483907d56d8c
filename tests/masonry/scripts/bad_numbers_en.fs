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
# keeps its number, with a beep.
set Muratura.Text3 1
set Muratura.Text55 1,234.5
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
