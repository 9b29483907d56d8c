# The rebar program started in Italian: its main window and menus, the input window of a new
# project, the about panel, the help windows, a reference document; Exit hands over to the designer.
lang 3
put Norme/TR023.pdf fixtures/document.pdf
put "Guida alla progettazione rebar.pdf" fixtures/document.pdf
start
expect MDIForm1.Visible True
expect MDIForm1.Caption Tenacor Software Design 3.0
expect MDIForm1.Width 21000
expect MDIForm1.Height 13800
expect MDIForm1.Nuovo Nuovo
expect MDIForm1.Norma Normative di riferimento
expect MDIForm1.ZRLSresine Tenacor ZR LS, resina vinilestere
expect MDIForm1.RXsA Componente A
expect MDIForm1.Guida Guida di progettazione
expect Riprese1.Visible True
expect Riprese1.Left 0
expect Riprese1.Top 0
expect Riprese1.Frame2 Applicazione
expect Riprese1.Label70 Connessione di elementi  soggetti prevalentemente a compressione
expect Riprese1.Label13 Taglio
expect Riprese1.Combo3 Classe calcestruzzo
expect Riprese1.Combo17 Tenacor RX 720
expect Riprese1.Combo6 Tipologia di perforazione
expect Riprese1.Combo4 Diametro
expect Riprese1.Label46 B 500 B
expect Riprese1.Text7 1.000
expect Riprese1.Text7.Locked True
expect Riprese1.Text6 22
expect Riprese1.Label12 kN/m
expect Riprese1.Label16 kNm/m
expect Riprese1.OLE1.Visible True
expect Riprese1.OLE7.Visible False
expect Riprese1.Command2.Visible False
expect Riprese1.Command3.Visible False
expect Riprese1.Label34 Il software non effettua la verifica a taglio
shot riprese1_it
# The advanced options open and close.
click Riprese1.Command5
expect Riprese1.Frame9.Visible True
click Riprese1.Command7
expect Riprese1.Frame10.Visible True
shot riprese1_opzioni_it
click Riprese1.Command6
expect Riprese1.Frame9.Visible False
click Riprese1.Command7
expect Riprese1.Frame10.Visible False
# The about panel of the language in force, twice.
click MDIForm1.Info
expect Riprese1.PicInfo.Visible True
expect Riprese1.Picture2.Visible False
shot info_it
click MDIForm1.Info
expect Riprese1.PicInfo.Visible False
# Help: the cover icons share one window at the top left corner, as wide as the topic's window;
# its height follows its text (the desktop view's test measures it).
click Riprese1.Image15
expect Help4R.Visible True
expect Help4R.Left 0
expect Help4R.Top 0
expect Help4R.Width 10200
expect Help4R.Caption Aiuto
shot help4_it
click Riprese1.Image13
expect Help4R.Visible True
click Riprese1.Image1
expect Help1R.Width 10740
shot help1_it
# Documents open from the program folder.
click MDIForm1.TR023
expect-shell Norme/TR023.pdf
click MDIForm1.Guida
expect-shell Guida alla progettazione rebar.pdf
# Exit hands over to the designer; where it cannot start, the user is told, and the program ends.
answer msgbox ok
click MDIForm1.Esci
expect-started tenacor-designer
expect-msgbox Impossibile avviare il programma:\n{folder}/tenacor-designer
expect-msgbox-title Attenzione
expect Help1R.Loaded False
expect-ended
