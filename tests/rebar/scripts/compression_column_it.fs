# Bars in compression take the compression column of Table 8.2 (EN 1992-1-1 8.4.4): alpha1 =
# alpha2 = alpha3 = alpha5 = 1, alpha4 as chosen. Italian under Italian regional settings: members
# mainly in compression (type 4) at the ultimate limit state, 400 x 500 per section, "Tenacor RX
# 720", hammer drilling without aid, C20/25; top 16 mm bars at 100 with cover 40 and poor bond
# (f_bd = 0,7 x 2,3 = 1,61), bottom 20 mm bars at 120 with cover 50.
# l_b,rqd = 16 / 4 x 434,78 / 1,61 = 1.080,20 = l_bd (alpha2 would be 1 - 0,15 x 24 / 16 = 0,78 in
# tension, 842,56); l_b,min = 0,6 x 1.080,20 = 648,12; l_v = 1.080,20. Bottom: l_b,rqd = 20 / 4 x
# 434,78 / 2,30 = 945,17 = l_bd. Both covers fall short of 30 + 0,06 l_v (94,81 and 86,71): the
# result windows keep their values.
lang 3
start
click Riprese1.Option4
include ultimate_anchorage_it_en.part
click Riprese1.Command1
expect Risultatisup.Text2 1.080,20
expect Risultatisup.Text4 1,00
expect Risultatisup.Text5 1,00
expect Risultatisup.Text6 1,00
expect Risultatisup.Text7 1,00
expect Risultatisup.Text8 1,00
expect Risultatisup.Text12 1.080,20
expect Risultatisup.Text3 648,12
expect Risultatisup.Text27 1.080,20
expect Risultatiinf.Text39 1,00
expect Risultatiinf.Text43 945,17
expect Risultatisup.Text17 94,81
expect Riprese1.Label35 Il copriferro inferiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 86,71 mm
# alpha3 0,8 typed, alpha4 0,7 and a transverse pressure of 5 MPa: alpha3 and alpha5 stay 1, only
# alpha4 shortens: l_bd = 1.080,20 x 0,70 = 756,14 (in tension the floor of alpha2 alpha3 alpha5 gave
# 1.080,20 x 0,7 x 0,7 = 529,30); the minimum cover becomes 30 + 0,06 x 756,14 = 75,37.
click Riprese1.Command5
set Riprese1.Text40 0.8
choose Riprese1.Combo16 0.7
set Riprese1.Text25 5
click Riprese1.Command6
click Riprese1.Command1
expect Risultatisup.Text6 1,00
expect Risultatisup.Text7 0,70
expect Risultatisup.Text8 1,00
expect Risultatisup.Text12 756,14
expect Risultatisup.Text27 756,14
expect Risultatisup.Text17 75,37
# The typed cover against the minimum before it is rounded: back to alpha3 1, alpha4 1 and no
# transverse pressure, l_v = 1.080,20 asks for 30 + 0,06 x 1.080,20 = 94,812 mm, shown 94,81. A top
# cover of 94,81 falls short of it, 94,82 passes (l_v does not depend on the cover in compression).
click Riprese1.Command5
set Riprese1.Text40 1
choose Riprese1.Combo16 1
set Riprese1.Text25 0
click Riprese1.Command6
set Riprese1.Text24 94.81
set Riprese1.Text32 90
click Riprese1.Command1
expect Risultatisup.Text27 1.080,20
expect Risultatisup.Text17 94,81
expect Riprese1.Label35 Il copriferro superiore selezionato è minore del copriferro minimo stabilito nella certificazione del prodotto. Inserire valore maggiore di 94,81 mm
expect Riprese1.Command2.Visible False
set Riprese1.Text24 94.82
click Riprese1.Command1
expect Riprese1.Label35 
expect Riprese1.Text18 1.080,20
expect Riprese1.Label40 2
expect Riprese1.Command2.Visible True
