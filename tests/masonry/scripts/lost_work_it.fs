# Changed work is never lost without a question, in Italian under Italian regional settings: New,
# Open, Exit and closing the main window ask "save the changes?" (Save / Discard / Cancel) while the
# design differs from the one last saved, opened or created. Cancel, and a Save whose dialog is
# cancelled, keep the design and the program.
lang 3
put tenacor-designer ../fixtures/program.sh
start
set Muratura.Text50 150.5
set Muratura.Text55 12.5
answer msgbox cancel
click MDIForm1.Nuovo
expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
expect-msgbox-title Attenzione
expect Muratura.Text55 12.5
answer msgbox cancel
click MDIForm1.Apri
expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
expect Muratura.Text55 12.5
answer msgbox cancel
click MDIForm1.Esci
expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
expect MDIForm1.Visible True
expect Muratura.Text50 150.5
answer msgbox save
answer save cancel
close MDIForm1
expect MDIForm1.Visible True
expect Muratura.Text55 12.5
# Save, then New: the design is written first, then a new one starts.
answer msgbox save
answer save muro
click MDIForm1.Nuovo
expect-file muro.MurTernu 12 150.5
expect-file muro.MurTernu 22 12.5
expect Muratura.Text55 
# A new design, and one just opened, are left without a question.
answer open muro.MurTernu
click MDIForm1.Apri
expect Muratura.Text55 12.5
expect Muratura.Text50 150.5
# Changed again after it was opened: Discard leaves it, the file as it was, for the main designer.
set Muratura.Text55 30
answer msgbox discard
click MDIForm1.Esci
expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
expect-file muro.MurTernu 22 12.5
expect-started tenacor-designer
expect-ended
