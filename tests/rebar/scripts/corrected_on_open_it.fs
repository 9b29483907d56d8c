# A project file whose angle (60), top cover (1,5) and top alpha_3 (1.3) lie out of their ranges:
# Open brings each into range in its box, in the order of the file's lines, with the warning that
# names the limit and what the box holds now (the last one is alpha_3's); the corrected design is
# a changed one, so New asks before it is lost.
lang 3
put fuori.RebarITATernu fixtures/out_of_range.RebarITATernu
start
answer open fuori.RebarITATernu
answer msgbox ok
answer msgbox ok
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Barre post-installate, armatura superiore: α3 maggiore del valore massimo (α3,max = 1: la casella ora contiene 1)
expect-msgbox-title Attenzione
expect Riprese1.Text6 45
expect Riprese1.Text24 20
expect Riprese1.Text40 1
expect Riprese1.Text32 45
answer msgbox cancel
click MDIForm1.Nuovo
expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
expect Riprese1.Text24 20
# Calcola takes the values the boxes hold now (a cover of 20 then falls short of its minimum).
click Riprese1.Command1
expect Risultatisup.Text6 1,00
expect Riprese1.ActiveControl Text24
