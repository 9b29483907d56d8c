# Changed work is never lost without a question, in English under English regional settings: the
# question in English; a Save that cannot write its file keeps the design; a verified design is
# not a changed one; Save on the way out writes the design before the main designer starts.
lang 1
put tenacor-designer ../fixtures/program.sh
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
answer msgbox cancel
close MDIForm1
expect-msgbox The project has been changed. Save the changes?
expect-msgbox-title Caution
expect MDIForm1.Visible True
answer msgbox save
answer save missing/folder/wall
answer msgbox ok
click MDIForm1.Apri
expect-msgbox-title Caution
expect Muratura.Text55 20
expect-nofile missing/folder/wall.BTernu
# Discard, then the English project opens.
put english.BTernu ../fixtures/english.BTernu
answer msgbox discard
answer open english.BTernu
click MDIForm1.Apri
expect Muratura.Text55 12.5
expect Muratura.Text33 300
# The verification changes no input: New asks nothing.
click Muratura.Command10
click MDIForm1.Nuovo
expect Muratura.Text55 
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
click Muratura.Command10
expect Ancoraggi33.Text13 7.50
answer msgbox save
answer save wall
click MDIForm1.Esci
expect-file wall.BTernu 22 20
expect-file wall.BTernu 29 1
expect-started tenacor-designer
expect-ended
