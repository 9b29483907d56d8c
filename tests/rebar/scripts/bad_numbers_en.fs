# Numbers the joint calculation cannot take, in English under English regional settings: each is
# named in a message before anything is computed, its text stays and no result shows.
lang 1
include serviceability_joint_en.part
click Riprese1.Command1
expect Risultatisup.Text59 218.04
# A spacing of 99,999,999,999 mm is beyond the limit of 1,000,000 mm.
set Riprese1.Text11 99999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox The value of top spacing (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect-msgbox-title Caution
expect Riprese1.Text11 99999999999
expect Risultatisup.Text59 
expect Riprese1.Label35 
expect Riprese1.Command2.Visible False
# A number of 400 digits fills its box: it is too large, not missing.
set Riprese1.Text11 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox The value of top spacing (999999999999999999999999...) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect Riprese1.Label35 
set Riprese1.Text11 200
click Riprese1.Command1
expect Risultatisup.Text59 218.04
# Here a comma separates thousands: typed into a box after a digit it is no decimal point, the box
# does not take it and the message names the box; the keys after it make the thousand.
set Riprese1.Text11 
answer msgbox ok
type Riprese1.Text11 1,
expect-msgbox The box top spacing does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
type Riprese1.Text11 000
expect Riprese1.Text11 1000
# A point and three digits are the decimals they show: 1.000 is one millimetre, below
# s_min = max(50, 5 x 12) = 60 mm, which leaving the box says.
set Riprese1.Text11 
type Riprese1.Text11 1.000
answer msgbox ok
leave Riprese1.Text11
expect-msgbox Post-installed rebar, top reinforcement: spacing is less than the minimum value (s_min = 60 mm: 5 times the diameter of 12 mm and at least 50 mm)
expect Riprese1.Text11 1.000
expect Riprese1.ActiveControl Text11
# Pasted, "1,000" may be a thousand: refused at once, and the box keeps its spacing.
set Riprese1.Text11 200
answer msgbox ok
set Riprese1.Text11 1,000
expect-msgbox The value pasted into top spacing (1,000): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1000), or with the point (1.000) if it has three decimals.
expect Riprese1.Text11 200
# A negative cover pasted is refused with the box's least value.
answer msgbox ok
set Riprese1.Text24 -45
expect-msgbox The value of top cover (-45) cannot be used in the calculation: it must be greater than 0 mm.
expect Riprese1.Text24 45
click Riprese1.Command1
expect Risultatisup.Text59 218.04
# A decimal below the range of the calculation's numbers, "0." with 400 zeros and a 1, is too small,
# never too large: in N_Ed "Calcola" names the box and computes nothing; in alpha_3 it is below the
# least value 0.7, which the box takes instead, saying so.
set Riprese1.Text3 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
click Riprese1.Command1
expect-msgbox The value of NEd (0.0000000000000000000000...) cannot be used in the calculation: it is too small; a number other than 0 may not be less than 1E-307 kN in magnitude.
expect Riprese1.ActiveControl Text3
expect Risultatisup.Text59 
set Riprese1.Text3 
click Riprese1.Command5
set Riprese1.Text40 0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
answer msgbox ok
leave Riprese1.Text40
expect-msgbox Post-installed rebar, top reinforcement: α3 is less than the minimum value (α3,min = 0.7: the box now holds 0.7)
expect Riprese1.Text40 0.7
