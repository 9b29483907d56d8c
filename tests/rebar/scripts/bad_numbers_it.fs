# Numbers the joint calculation cannot take, in Italian under Italian regional settings: an
# existing spacing of 99,999,999,999 mm read from a project file and a number of 400 digits typed
# are each named in a message before anything is computed; the text stays and no result shows.
lang 3
put joint.RebarITATernu fixtures/huge_spacing.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Text36 99999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox Il valore di interasse esistente superiore (99999999999) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
expect-msgbox-title Attenzione
expect Riprese1.Text36 99999999999
expect Riprese1.Label35 
expect Risultatisup.Text59 
expect Riprese1.Command2.Visible False
set Riprese1.Text36 200
set Riprese1.Text24 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox Il valore di copriferro superiore (999999999999999999999999...) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
expect Riprese1.Label35 
# Back to the file's cover of 40: the top bars' axes at 46 carry 213,87 kN.
set Riprese1.Text24 40
click Riprese1.Command1
expect Risultatisup.Text59 213,87
