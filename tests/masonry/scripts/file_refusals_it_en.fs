# Save and Open say why, in either language: a folder that refuses new files (its place holds a
# file) gives the system's reason, a file beyond 16 MB names the limit, and the design stays as it
# was.
it: lang 3
en: lang 1
it: put blocco ../fixtures/short.MurTernu
it: put-sized grande.MurTernu 16777217
en: put blocked ../fixtures/english.BTernu
en: put-sized large.BTernu 16777217
start
set Muratura.Text50 100
it: answer save blocco/muro
en: answer save blocked/wall
answer msgbox ok
click MDIForm1.Salva
it: expect-msgbox Impossibile salvare il file "{folder}/blocco/muro.MurTernu"\nErrore n. 20: Not a directory
en: expect-msgbox The file "{folder}/blocked/wall.BTernu" could not be saved\nError no. 20: Not a directory
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
answer msgbox discard
it: answer open grande.MurTernu
en: answer open large.BTernu
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Impossibile leggere il file "{folder}/grande.MurTernu"\nSupera i 16 MB che un file può avere.
en: expect-msgbox The file "{folder}/large.BTernu" could not be read\nIt is larger than the 16 MB a file may hold.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Muratura.Text50 100
