# First start on an Italian system: Italian texts, " 3" written into the new language file, the
# input window at the top left and the results window below it.
start
expect-file lang.ini 1  3
expect-lines lang.ini 1
expect MDIForm1.Norma Normative di riferimento
expect MDIForm1.Guida Guida di progettazione
expect MDIForm1.Nuovo Nuovo
expect Muratura.Visible True
expect Muratura.Top 0
expect Ancoraggi33.Top 8000
expect Muratura.Frame13 Geometria di fissaggio
expect Muratura.Frame8 Braccio di leva 
expect Muratura.Combo3 Tessitura a cortina
expect Muratura.Combo4 Posa con malta
expect Muratura.Combo12 Classe 5.8
expect Muratura.Combo2 Senza braccio di leva
expect Muratura.Command10 Calcola
expect Ancoraggi33.Frame5 Verifiche Trazione
expect Ancoraggi33.Label50 Estrazione mattone
# The defaults of the solid brick and diameter 8.
expect Muratura.Combo13 ''Mattone pieno''
expect Muratura.Text17 73
expect Muratura.Text10 80
expect Muratura.Text40 50
expect Muratura.Text39 50
expect Muratura.Text33 120
expect Muratura.Combo11 4
expect Muratura.Text1.Visible False
expect Muratura.Command4.Visible False
expect Muratura.Command2.Visible False
expect Muratura.OLE1.Visible True
# Info shows and hides the Italian panel only.
click MDIForm1.Info
expect Muratura.PicInfo.Visible True
expect Muratura.Picture2.Visible False
click MDIForm1.Info
expect Muratura.PicInfo.Visible False
# A help icon opens the Italian help at the top left.
click Muratura.Image12
expect Help1M.Visible True
expect Help1M.Caption Aiuto
expect Help1M.Width 7200
expect Help1M.Left 0
shot muratura_it
# New closes the help windows.
click MDIForm1.Nuovo
expect Help1M.Loaded False
# Exit starts the main designer and ends; a designer missing from the program folder is told, in
# the words of the rebar program.
answer msgbox ok
click MDIForm1.Esci
expect-started tenacor-designer
expect-msgbox Impossibile avviare il programma:\n{folder}/tenacor-designer
expect-msgbox-title Attenzione
expect-ended
