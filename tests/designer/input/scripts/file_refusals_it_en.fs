# Save and Open say why, in either language: a folder that refuses new files (its place holds a
# file) gives the system's reason, a file beyond 16 MB names the limit, and the design stays as it
# was.
it: lang 3
en: lang 1
it: put blocco ../fixtures/rods.ternuBF
it: put-sized grande.ternuBF 16777217
en: put blocked ../fixtures/rods.ternuBF
en: put-sized large.ternuTR 16777217
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Visible True
set Ancoraggi1.Text33 400
answer msgbox ok
it: answer save blocco/progetto
en: answer save blocked/design
answer msgbox ok
click MDIForm1.Salva
it: expect-msgbox Impossibile salvare il file "{folder}/blocco/progetto.ternuBF"\nErrore n. 20: Not a directory
en: expect-msgbox The file "{folder}/blocked/design.ternuTR" could not be saved\nError no. 20: Not a directory
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
answer msgbox discard
it: answer open grande.ternuBF
en: answer open large.ternuTR
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Impossibile leggere il file "{folder}/grande.ternuBF"\nSupera i 16 MB che un file può avere.
en: expect-msgbox The file "{folder}/large.ternuTR" could not be read\nIt is larger than the 16 MB a file may hold.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Ancoraggi1.Text33 400
