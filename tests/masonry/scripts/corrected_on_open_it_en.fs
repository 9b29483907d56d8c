# In each language under its regional settings: a project file whose wall thickness (100) and edge
# distance c1 (30) are below their minima is corrected on Open (120 and 50, with the field checks'
# messages), and Exit offers to save the corrected design.
it: lang 3
en: lang 1
put tenacor-designer ../fixtures/program.sh
start
put corrected.BTernu ../fixtures/corrected_on_open.BTernu
answer open corrected.BTernu
answer msgbox ok
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Valore distanza dal bordo c_1 minore del valore minimo (c_min = 50 mm: la casella ora contiene 50)
en: expect-msgbox Edge distance c_1 is less than the minimum value (c_min = 50 mm: the box now holds 50)
expect Muratura.Text33 120
expect Muratura.Text85 50
expect Muratura.Text55 20
answer msgbox cancel
click MDIForm1.Esci
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
expect MDIForm1.Visible True
# Saved, the corrected design is the one on file: Exit asks nothing more.
answer msgbox save
answer save saved
click MDIForm1.Esci
it: expect-file saved.MurTernu 11 120
it: expect-file saved.MurTernu 14 50
en: expect-file saved.BTernu 11 120
en: expect-file saved.BTernu 14 50
expect-started tenacor-designer
