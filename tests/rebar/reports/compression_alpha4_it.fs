# Bars of members mainly in compression anchored at the ultimate limit state, in Italian (the
# compression column's flow, with covers of 100 mm that every minimum leaves): alpha_4 chosen
# "0.7" from its list for both layers. In compression only alpha_4 shortens the top bars' l_bd =
# 16 / 4 x 434,78 / 1,61 x 0,70 = 1.080,20 x 0,70 = 756,14; the report shows 0,7 and 756,14 as numbers.
lang 3
include report_files.part
start
click Riprese1.Option4
include ../scripts/ultimate_anchorage_it_en.part
set Riprese1.Text24 100
set Riprese1.Text32 100
click Riprese1.Command5
choose Riprese1.Combo16 0.7
choose Riprese1.Combo14 0.7
click Riprese1.Command6
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text7 0,70
expect Risultatisup.Text12 756,14
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
