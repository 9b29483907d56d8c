# Separators typed and pasted into N_Sd of the masonry window in English under English regional
# settings. Four rods d 8 in solid brick, s1 100, s2 200, M_Sd,1 1: N_Sd / 4 + 2.5 on the top rods.
# A file of an earlier build cut inside its last line (sigma_d "0.3" cut to "0") is refused.
lang 1
put cut.BTernu ../fixtures/cut_inside.BTernu
put whole.BTernu ../fixtures/english.BTernu
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text3 1
# "2.375" is 2.375: 0.59375 + 2.5 = 3.09375, shown 3.09.
type Muratura.Text55 2.375
click Muratura.Command10
expect Ancoraggi33.Text13 3.09
# "1,125": the comma after a digit may separate thousands, refused; the keys after it make 1125.
set Muratura.Text55 
answer msgbox ok
type Muratura.Text55 1,125
expect-msgbox The box NSd does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Muratura.Text55 1125
# Pasted whole, "1,125" is refused with both readings.
set Muratura.Text55 20
answer msgbox ok
set Muratura.Text55 1,125
expect-msgbox The value pasted into NSd (1,125): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1125), or with the point (1.125) if it has three decimals.
expect Muratura.Text55 20
include cut_inside_en.part
# The whole file, with its line end, opens with sigma_d 0.3.
answer msgbox discard
answer open whole.BTernu
click MDIForm1.Apri
expect Muratura.Text7 0.3
