# A project file whose angle (60), top cover (1.5) and top alpha_3 (1.3) lie out of their ranges, in
# the run's language and regional format: Open brings each into range in its box, in the order of
# the file's lines, with the warning that names the limit and what the box holds now (the last one
# is alpha_3's); the corrected design is a changed one, so New asks before it is lost.
it: lang 3
en: lang 1
it: put fuori.RebarITATernu fixtures/out_of_range.RebarITATernu
en: put out.RebarENTernu fixtures/out_of_range.RebarENTernu
start
it: answer open fuori.RebarITATernu
en: answer open out.RebarENTernu
answer msgbox ok
answer msgbox ok
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Barre post-installate, armatura superiore: α3 maggiore del valore massimo (α3,max = 1: la casella ora contiene 1)
en: expect-msgbox Post-installed rebar, top reinforcement: α3 is greater than the maximum value (α3,max = 1: the box now holds 1)
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Riprese1.Text6 45
expect Riprese1.Text24 20
expect Riprese1.Text40 1
it: expect Riprese1.Text32 45
answer msgbox cancel
click MDIForm1.Nuovo
# In the Italian run Calcola then takes the values the boxes hold now (a cover of 20 falls short of
# its minimum).
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
it: expect Riprese1.Text24 20
it: click Riprese1.Command1
it: expect Risultatisup.Text6 1,00
it: expect Riprese1.ActiveControl Text24
