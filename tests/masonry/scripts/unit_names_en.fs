# The English list names the double UNI brick and the hollow brick in English, as it does the solid
# brick; a project file keeps the Italian names, so that it opens under either language, and a file
# holding them shows the English names here.
lang 1
start
expect Muratura.Combo13.List ''Solid brick'' | ''Double UNI brick'' | ''Hollow brick'' | ''Brique cresue RC 40'' | ''Porotherm 25 P+W'' | ''HIz B - 1.0 1NF 12-1''
choose Muratura.Combo13 ''Hollow brick''
expect Muratura.Text17 5.3
expect Muratura.Text16 250
set Muratura.Text50 250
set Muratura.Text54 250
set Muratura.Text20 50
set Muratura.Text55 2
answer save hollow
click MDIForm1.Salva
expect-file hollow.BTernu 1 ''Forato''
click MDIForm1.Nuovo
expect Muratura.Combo13 ''Solid brick''
answer open hollow.BTernu
click MDIForm1.Apri
expect Muratura.Combo13 ''Hollow brick''
expect Muratura.Text17 5.3
# A file saved in Italian with the double UNI brick.
put doppio.MurTernu ../fixtures/english.BTernu
answer open doppio.MurTernu
click MDIForm1.Apri
expect Muratura.Combo13 ''Double UNI brick''
expect Muratura.Text17 18.3
answer save doppio
click MDIForm1.Salva
expect-file doppio.BTernu 1 ''Mattone Doppio UNI''
