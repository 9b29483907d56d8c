# Separators typed into N_Sd of the masonry window by an English user under Italian regional
# settings, where the comma is the decimal separator and the point separates thousands. Four rods
# d 8 in solid brick, s1 100, s2 200, M_Sd,1 1: N_Sd / 4 + 1 / (2 x 0,2) = N_Sd / 4 + 2,5 on the top
# rods. A file of an earlier build cut inside its last line (sigma_d "0.3" cut to "0") is refused.
lang 1
put cut.BTernu ../fixtures/cut_inside.BTernu
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text3 1
# "12,345" is 12,345: 3,08625 + 2,5 = 5,58625, shown 5,59.
type Muratura.Text55 12,345
expect Muratura.Text55 12.345
click Muratura.Command10
expect Ancoraggi33.Text13 5,59
# ".5" is a half: 0,125 + 2,5 = 2,625, shown 2,63.
set Muratura.Text55 
type Muratura.Text55 .5
click Muratura.Command10
expect Ancoraggi33.Text13 2,63
# "12,500.5" of an English habit: the comma is the decimal separator here, and the point after it a
# second separator, refused with the message naming the box.
set Muratura.Text55 
answer msgbox ok
type Muratura.Text55 12,500.5
expect-msgbox The box NSd already holds a decimal separator: a number has one only and is typed without a thousands separator (1000).
expect Muratura.Text55 12.5005
# "1.000,5": the point after a digit may separate thousands, refused; the keys after it make 1000,5.
set Muratura.Text55 
answer msgbox ok
type Muratura.Text55 1.000,5
expect-msgbox The box NSd does not take a point after a digit: the decimal separator is the comma (12,5), and a number is typed without a thousands separator (1000).
expect Muratura.Text55 1000.5
set Muratura.Text55 20
include cut_inside_en.part
