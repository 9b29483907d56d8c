# Threaded rods in Italian under Italian regional settings: a design saved, cleared by New and
# opened again; a bar file offered to the rod window is refused and the design stays.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
expect Ancoraggi1.Visible True
expect Ancoraggi1.Combo5 Scelta del prodotto
shot ancoraggi1_it
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo4 C30/37
choose Ancoraggi1.Combo7 Rotopercussione
choose Ancoraggi1.Combo5 Tenacor ZR LS
expect Ancoraggi1.Combo10 Foro secco, umido o bagnato
choose Ancoraggi1.Combo2 Fissaggio con strato portante (R>30 MPa)
set Ancoraggi1.Text1 15
set Ancoraggi1.Text2 1.5
choose Ancoraggi1.Combo11 2
expect Ancoraggi1.Text54.Locked True
set Ancoraggi1.Text33 400
set Ancoraggi1.Text85 120
set Ancoraggi1.Text50 150.5
set Ancoraggi1.Text55 25
set Ancoraggi1.Text58 7.5
# Save: the reminder, then the dialog; the file gets the Italian extension.
answer msgbox ok
answer save progetto
click MDIForm1.Salva
expect-msgbox Salvare il file nella directory del programma
expect-msgbox-title Attenzione
expect-lines progetto.ternuBF 41
expect-file progetto.ternuBF 5  2
expect-file progetto.ternuBF 6  2
expect-file progetto.ternuBF 11  3
expect-file progetto.ternuBF 16 2
expect-file progetto.ternuBF 23 150.5
expect-file progetto.ternuBF 28 Fissaggio con strato portante (R>30 MPa)
expect-file progetto.ternuBF 30 1.5
expect-file progetto.ternuBF 37 7.5
# New: the new-design state.
click MDIForm1.Nuovo
expect Ancoraggi1.Combo3.ListIndex 0
expect Ancoraggi1.Combo5.ListCount 1
expect Ancoraggi1.Combo11 4
expect Ancoraggi1.Text54.Locked False
expect Ancoraggi1.Text33 
expect Ancoraggi1.Text1.Visible False
# Open: the design comes back.
answer open progetto.ternuBF
click MDIForm1.Apri
expect Ancoraggi1.Combo3 CLS Non Fessurato
expect Ancoraggi1.Combo4 C30/37
expect Ancoraggi1.Combo5 Tenacor ZR LS
expect Ancoraggi1.Combo11 2
expect Ancoraggi1.Text54.Locked True
expect Ancoraggi1.Combo2 Fissaggio con strato portante (R>30 MPa)
expect Ancoraggi1.Text1.Visible True
expect Ancoraggi1.Text2 1.5
expect Ancoraggi1.Text50 150.5
expect Ancoraggi1.Text58 7.5
# A bar file on the rod window: refused, and the design stays.
put errato.ternuBF ../fixtures/bars.ternuPR
answer open errato.ternuBF
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: ha 38 righe invece di 41.\n{folder}/errato.ternuBF
expect-msgbox-title Attenzione
expect Ancoraggi1.Combo5 Tenacor ZR LS
expect Ancoraggi1.Text50 150.5
# Cancel leaves it too.
answer open cancel
click MDIForm1.Apri
expect Ancoraggi1.Combo5 Tenacor ZR LS
# A number pasted with a comma is the same number on screen, in the file and after opening it.
set Ancoraggi1.Text55 12,5
expect Ancoraggi1.Text55 12.5
answer msgbox ok
answer save incollato
click MDIForm1.Salva
expect-file incollato.ternuBF 32 12.5
click MDIForm1.Nuovo
expect Ancoraggi1.Text55 
answer open incollato.ternuBF
click MDIForm1.Apri
expect Ancoraggi1.Text55 12.5
