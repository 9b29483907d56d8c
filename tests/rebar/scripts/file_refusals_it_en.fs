# Save and Open say why, in either language: a folder that refuses new files (its place holds a
# file) gives the system's reason, a file beyond 16 MB names the limit, and the project stays as it
# was.
it: lang 3
en: lang 1
it: put blocco fixtures/new_it.RebarITATernu
it: put-sized grande.RebarITATernu 16777217
en: put blocked fixtures/new_en.RebarENTernu
en: put-sized large.RebarENTernu 16777217
start
set Riprese1.Text5 35
it: answer save blocco/progetto
en: answer save blocked/project
answer msgbox ok
click MDIForm1.Salva
it: expect-msgbox Impossibile salvare il file "{folder}/blocco/progetto.RebarITATernu"\nErrore n. 20: Not a directory
en: expect-msgbox The file "{folder}/blocked/project.RebarENTernu" could not be saved\nError no. 20: Not a directory
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
answer msgbox no
it: answer open grande.RebarITATernu
en: answer open large.RebarENTernu
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Impossibile leggere il file "{folder}/grande.RebarITATernu"\nSupera i 16 MB che un file può avere.
en: expect-msgbox The file "{folder}/large.RebarENTernu" could not be read\nIt is larger than the 16 MB a file may hold.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Riprese1.Text5 35
