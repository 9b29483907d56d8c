# Save and Open say why, in Italian: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the project stays as it was.
lang 3
put blocco fixtures/new_it.RebarITATernu
put-sized grande.RebarITATernu 16777217
start
set Riprese1.Text5 35
answer save blocco/progetto
answer msgbox ok
click MDIForm1.Salva
expect-msgbox Impossibile salvare il file "{folder}/blocco/progetto.RebarITATernu"\nErrore n. 20: Not a directory
expect-msgbox-title Attenzione
answer msgbox no
answer open grande.RebarITATernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Impossibile leggere il file "{folder}/grande.RebarITATernu"\nSupera i 16 MB che un file può avere.
expect-msgbox-title Attenzione
expect Riprese1.Text5 35
