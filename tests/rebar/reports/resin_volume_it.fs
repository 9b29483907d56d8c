# A joint given per section of 1000 mm, in Italian under Italian regional settings, with M_Ed and
# the cover typed with decimals (80,5 kNm and 80,5 mm: the key filter writes "80.5") and new top
# bars of 25 mm at 130 mm: seven bars of l_v 405 mm in holes of 32 mm take
# 7 x 1,2 x (32² - 25²) x pi x 405 / 4000 = 1066 ml of resin, which the window groups as "1.066".
# The report shows every one of them as the number it is.
lang 3
include report_files.part
start
click Riprese1.Option9
set Riprese1.Text7 1000
set Riprese1.Text12 1000
set Riprese1.Text5 80,5
choose Riprese1.Combo6 Rotopercussione
choose Riprese1.Combo3 C25/30
set Riprese1.Text8 400
set Riprese1.Text26 25
set Riprese1.Text36 130
set Riprese1.Text10 30
set Riprese1.Text37 12
set Riprese1.Text39 200
set Riprese1.Text38 30
set Riprese1.Text13 400
choose Riprese1.Combo15 Inferiore
choose Riprese1.Combo1 Buona
choose Riprese1.Combo4 25
set Riprese1.Text11 130
set Riprese1.Text24 80,5
choose Riprese1.Combo9 Mediocre
choose Riprese1.Combo8 10
set Riprese1.Text31 200
set Riprese1.Text32 60
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Text5 80.5
expect Risultatisup.Text27 405,00
expect Risultatisup.Text29 1.066
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
