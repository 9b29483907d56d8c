# Save and Open say why, in Italian: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the design stays as it was.
lang 3
put blocco ../fixtures/short.MurTernu
put-sized grande.MurTernu 16777217
start
set Muratura.Text50 100
answer save blocco/muro
answer msgbox ok
click MDIForm1.Salva
expect-msgbox Impossibile salvare il file "{folder}/blocco/muro.MurTernu"\nErrore n. 20: Not a directory
expect-msgbox-title Attenzione
answer msgbox discard
answer open grande.MurTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Impossibile leggere il file "{folder}/grande.MurTernu"\nSupera i 16 MB che un file può avere.
expect-msgbox-title Attenzione
expect Muratura.Text50 100
