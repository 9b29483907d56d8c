# Save and Open say why, in English: a folder that refuses new files (its place holds a file) gives
# the system's reason, a file beyond 16 MB names the limit, and the project stays as it was.
lang 1
put blocked fixtures/new_en.RebarENTernu
put-sized large.RebarENTernu 16777217
start
set Riprese1.Text5 35
answer save blocked/project
answer msgbox ok
click MDIForm1.Salva
expect-msgbox The file "{folder}/blocked/project.RebarENTernu" could not be saved\nError no. 20: Not a directory
expect-msgbox-title Caution
answer msgbox no
answer open large.RebarENTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The file "{folder}/large.RebarENTernu" could not be read\nIt is larger than the 16 MB a file may hold.
expect-msgbox-title Caution
expect Riprese1.Text5 35
