# A project file whose wall thickness (100) and edge distance c1 (30) are below their minima:
# Open corrects them with the field checks' messages (120, the unit's width, and 50, c_min; the
# last message is that of the edge), and the corrected design is a changed one, so Exit offers to
# save it.
lang 1
put tenacor-designer ../fixtures/program.sh
start
put corrected.BTernu ../fixtures/corrected_on_open.BTernu
answer open corrected.BTernu
answer msgbox ok
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Edge distance c_1 is less than the minimum value (c_min = 50 mm: the box now holds 50)
expect Muratura.Text33 120
expect Muratura.Text85 50
expect Muratura.Text55 20
answer msgbox cancel
click MDIForm1.Esci
expect-msgbox The project has been changed. Save the changes?
expect MDIForm1.Visible True
# Saved, the corrected design is the one on file: Exit asks nothing more.
answer msgbox save
answer save saved
click MDIForm1.Esci
expect-file saved.BTernu 11 120
expect-file saved.BTernu 14 50
expect-started tenacor-designer
