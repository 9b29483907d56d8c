# Save and Open say why, in English: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the design stays as it was.
lang 1
put blocked ../fixtures/rods.ternuBF
put-sized large.ternuTR 16777217
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Visible True
set Ancoraggi1.Text33 400
answer msgbox ok
answer save blocked/design
answer msgbox ok
click MDIForm1.Salva
expect-msgbox The file "{folder}/blocked/design.ternuTR" could not be saved\nError no. 20: Not a directory
expect-msgbox-title Caution
answer msgbox discard
answer open large.ternuTR
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The file "{folder}/large.ternuTR" could not be read\nIt is larger than the 16 MB a file may hold.
expect-msgbox-title Caution
expect Ancoraggi1.Text33 400
