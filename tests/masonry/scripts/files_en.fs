# Project files in English under English regional settings: the English extension, a file that
# reads the same as one saved in Italian, and the verification of a reopened design.
lang 1
start
set Muratura.Text50 100
set Muratura.Text54 200
set Muratura.Text20 50
set Muratura.Text55 20
set Muratura.Text3 1
answer save wall
click MDIForm1.Salva
expect-lines wall.BTernu 36
# The unit's Italian text, as every project file holds it, so that the file opens in Italian too.
expect-file wall.BTernu 1 ''Mattone pieno''
expect-file wall.BTernu 19 Without lever arm
expect-file wall.BTernu 29 1
click MDIForm1.Nuovo
answer open wall.BTernu
click MDIForm1.Apri
expect Muratura.Combo13 ''Solid brick''
click Muratura.Command10
expect Ancoraggi33.Text13 7.50
expect Ancoraggi33.Text5 12.00
expect Soll.Text14 7.5
# A short file: told in English, and the results of the design stay as they were.
put short.BTernu ../fixtures/short.MurTernu
answer open short.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox-title Caution
expect Muratura.Text55 20
# A file cut at its last line end lost sigma_d, the wall's compressive stress: it is refused, naming
# the file, and the design and its results stay.
put cut.BTernu ../fixtures/cut.BTernu
answer open cut.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: it has 33 lines instead of 36.\n{folder}/cut.BTernu
expect Muratura.Text7 0
expect Muratura.Text55 20
expect Ancoraggi33.Text13 7.50
# A sign the box's keys refuse cannot be pasted either: the box keeps its text and the message
# names the box and its least value.
expect Muratura.Text7 0
answer msgbox ok
set Muratura.Text7 -1
expect-msgbox The value of sigmad (-1) cannot be used in the calculation: it may not be less than 0 N/mm².
expect Muratura.Text7 0
expect-beeps 1
# Nor can it be opened from a file: the file is refused, naming the box and the file, and the
# design and its results stay.
put negative_stress.BTernu ../fixtures/negative_stress.BTernu
answer open negative_stress.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: line 34 (sigmad), the value (-1) cannot be used in the calculation: it may not be less than 0 N/mm².\n{folder}/negative_stress.BTernu
expect Muratura.Text7 0
expect Ancoraggi33.Text13 7.50
expect Muratura.Command4.Visible True
