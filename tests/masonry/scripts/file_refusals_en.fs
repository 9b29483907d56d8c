# Save and Open say why, in English: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the design stays as it was.
lang 1
put blocked ../fixtures/english.BTernu
put-sized large.BTernu 16777217
start
set Muratura.Text50 100
answer save blocked/wall
answer msgbox ok
click MDIForm1.Salva
expect-msgbox The file "{folder}/blocked/wall.BTernu" could not be saved\nError no. 20: Not a directory
expect-msgbox-title Caution
answer msgbox discard
answer open large.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The file "{folder}/large.BTernu" could not be read\nIt is larger than the 16 MB a file may hold.
expect-msgbox-title Caution
expect Muratura.Text50 100
