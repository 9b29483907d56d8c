# Save and Open say why, in Italian: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the design stays as it was.
lang 3
put blocco ../fixtures/rods.ternuBF
put-sized grande.ternuBF 16777217
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Visible True
set Ancoraggi1.Text33 400
answer msgbox ok
answer save blocco/progetto
answer msgbox ok
click MDIForm1.Salva
expect-msgbox Impossibile salvare il file "{folder}/blocco/progetto.ternuBF"\nErrore n. 20: Not a directory
expect-msgbox-title Attenzione
answer msgbox discard
answer open grande.ternuBF
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Impossibile leggere il file "{folder}/grande.ternuBF"\nSupera i 16 MB che un file può avere.
expect-msgbox-title Attenzione
expect Ancoraggi1.Text33 400
