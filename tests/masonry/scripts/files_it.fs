# Project files in Italian under Italian regional settings: "muro" becomes muro.MurTernu with 36
# lines, New and Open bring the design back, an English file opens too, and files that are not
# masonry projects, a cancelled dialog and a refused replacement leave the design as it was.
lang 3
start
choose Muratura.Combo13 ''Mattone Doppio UNI''
choose Muratura.Combo11 2
set Muratura.Text50 150.5
set Muratura.Text85 120
set Muratura.Text20 40
choose Muratura.Combo2 Fissaggio con strato portante (R>30 MPa)
set Muratura.Text1 15
set Muratura.Text55 12.5
set Muratura.Text4 2.5
choose Muratura.Combo7 Confinato
choose Muratura.Combo14 Confinato
answer save muro
click MDIForm1.Salva
expect-lines muro.MurTernu 36
expect-file muro.MurTernu 1 ''Mattone Doppio UNI''
expect-file muro.MurTernu 2  0
expect-file muro.MurTernu 4  1
expect-file muro.MurTernu 10 2
expect-file muro.MurTernu 12 150.5
expect-file muro.MurTernu 13 
expect-file muro.MurTernu 19 Fissaggio con strato portante (R>30 MPa)
expect-file muro.MurTernu 20 15
expect-file muro.MurTernu 22 12.5
expect-file muro.MurTernu 30 2.5
expect-file muro.MurTernu 33  1
expect-file muro.MurTernu 34 0
expect-file muro.MurTernu 35  0
expect-file muro.MurTernu 36  1
# New: the new-design state.
click MDIForm1.Nuovo
expect Muratura.Combo13 ''Mattone pieno''
expect Muratura.Combo11 4
expect Muratura.Text50 
expect Muratura.Text33 120
expect Muratura.Text1.Visible False
# Open: the design comes back.
answer open muro.MurTernu
click MDIForm1.Apri
expect Muratura.Combo13 ''Mattone Doppio UNI''
expect Muratura.Text17 18.3
expect Muratura.Combo11 2
expect Muratura.Text54.Locked True
expect Muratura.Text50 150.5
expect Muratura.Combo2 Fissaggio con strato portante (R>30 MPa)
expect Muratura.Text1.Visible True
expect Muratura.Text1 15
expect Muratura.Text4 2.5
expect Muratura.Combo7 Confinato
expect Muratura.Combo14 Confinato
# Saving under the name with its extension writes that file, not muro.MurTernu.MurTernu.
answer save muro.MurTernu
click MDIForm1.Salva
expect-nofile muro.MurTernu.MurTernu
expect-lines muro.MurTernu 36
# A name without extension whose project exists: asked, and No keeps the file.
set Muratura.Text55 30
answer save muro
answer msgbox no
click MDIForm1.Salva
expect-msgbox Il file muro.MurTernu esiste già. Sostituirlo?
expect-file muro.MurTernu 22 12.5
answer save muro
answer msgbox yes
click MDIForm1.Salva
expect-file muro.MurTernu 22 30
# A folder that does not exist: the failure is told with the system's reason.
answer save cartella/assente/muro
answer msgbox ok
click MDIForm1.Salva
expect-msgbox Impossibile salvare il file "{folder}/cartella/assente/muro.MurTernu"\nErrore n. 2: No such file or directory
expect-msgbox-title Attenzione
# A short file, a negative lever arm, a cancelled dialog: the design stays.
put corto.MurTernu ../fixtures/short.MurTernu
answer open corto.MurTernu
answer msgbox ok
click MDIForm1.Apri
expect Muratura.Text55 30
expect Muratura.Combo13 ''Mattone Doppio UNI''
# A file cut at its last line end, which lost sigma_d: refused, naming the file.
put tagliato.MurTernu ../fixtures/cut.BTernu
answer open tagliato.MurTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: ha 33 righe invece di 36.\n{folder}/tagliato.MurTernu
expect Muratura.Text55 30
put leva.MurTernu ../fixtures/negative_e1.MurTernu
answer open leva.MurTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 20 (e1), il valore (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.\n{folder}/leva.MurTernu
expect Muratura.Text1 15
answer open cancel
click MDIForm1.Apri
expect Muratura.Text55 30
# A project written in English opens with its lever-arm case; a comma in a value is its decimal.
put inglese.BTernu ../fixtures/english.BTernu
answer open inglese.BTernu
click MDIForm1.Apri
expect Muratura.Combo2 Fissaggio con strato non portante
expect Muratura.Combo3 Tessitura di testa
expect Muratura.Text8 240
expect Muratura.Text33 300
expect Muratura.Text55 12.5
expect Muratura.Text85 120
expect Muratura.Text45 130
expect Ancoraggi88.Visible False
