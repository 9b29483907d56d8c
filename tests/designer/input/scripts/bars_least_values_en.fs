# Boxes below their least value and separators that may separate thousands, in the bar window in
# English under English regional settings: two 8 mm bars in Tenacor ZR LS 100 apart on a
# non-bearing layer (e1 10, alpha_M 2), h_ef 80, h 160, N 2 kN: 1 kN on each bar. A lever arm of
# -5 mm is named in a message and nothing is computed; a comma that may separate thousands is
# refused where it arrives, naming the box.
include ../../verification/bar_group/scripts/parts/pair_8mm_it_en.fsi
choose Barre1.Combo2 With non-bearing layer
set Barre1.Text1 10
set Barre1.Text2 2
set Barre1.Text55 2
click Barre3.Command1
expect Barre3.Text13 1.00
# e1 typed as -5.
set Barre1.Text1 
type Barre1.Text1 -5
answer msgbox ok
click Barre3.Command1
expect-msgbox The value of e1 (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect-msgbox-title Caution
expect Barre1.Text1 -5
expect Barre1.ActiveControl Text1
expect Barre1.Label35 
expect Barre3.Text13 
# Pasted, the same.
set Barre1.Text1 10
set Barre1.Text1 -5
answer msgbox ok
click Barre3.Command1
expect-msgbox The value of e1 (-5) cannot be used in the calculation: it must be greater than 0 mm.
expect Barre3.Text13 
set Barre1.Text1 10
# Here a comma separates thousands: typed into N_Sd after a digit it is not taken, and the message
# says why.
set Barre1.Text55 
answer msgbox ok
type Barre1.Text55 1,
expect-msgbox The box NSd does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Barre1.Text55 1
# "1.000" with the format's own decimal point is one: 1 / 2 = 0.50 kN on each bar.
type Barre1.Text55 .000
click Barre3.Command1
expect Barre1.Text55 1.000
expect Barre3.Text13 0.50
# Pasted, "1,000" may be a thousand: refused at once, and N_Sd keeps its value.
set Barre1.Text55 2
answer msgbox ok
set Barre1.Text55 1,000
expect-msgbox The value pasted into NSd (1,000): a comma followed by three digits may separate thousands. Type the number without a thousands separator (1000), or with the point (1.000) if it has three decimals.
expect Barre1.Text55 2
click Barre3.Command1
expect Barre3.Text13 1.00
