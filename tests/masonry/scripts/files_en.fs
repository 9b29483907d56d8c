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
expect-lines wall.BTernu 34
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
# A sign the box's keys refuse cannot be pasted either: the box keeps its text, with a beep.
expect Muratura.Text7 0
set Muratura.Text7 -1
expect Muratura.Text7 0
expect-beeps 1
# A design that cannot be verified stops with its reason and shows no result of it.
put negative_stress.BTernu ../fixtures/negative_stress.BTernu
answer open negative_stress.BTernu
click MDIForm1.Apri
expect Muratura.Text7 -1
answer msgbox ok
click Muratura.Command10
expect-msgbox The compressive stress of the wall cannot be negative
expect Ancoraggi33.Text13 
expect Ancoraggi33.Frame5.Visible True
expect Muratura.Command4.Visible False
