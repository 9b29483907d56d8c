# A bar project file cut inside its last line, in Italian: the file less its last 4 bytes ("0.5" of
# M_Sd,3 cut to "0") counts all its 38 lines, and is refused naming the line, its box and the file;
# the design on screen stays. The whole file, with its line end, opens with M_Sd,3 0.5.
lang 3
put tagliato.ternuPR ../fixtures/bars_cut_inside.ternuPR
put intero.ternuPR ../fixtures/bars.ternuPR
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
set Barre1.Text55 7
answer msgbox discard
answer open tagliato.ternuPR
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 38 (MSd3), il valore (0) non termina con il fine riga: il file è stato troncato e il valore può esserlo con esso.\n{folder}/tagliato.ternuPR
expect-msgbox-title Attenzione
expect Barre1.Text55 7
expect Barre1.Text6 
answer msgbox discard
answer open intero.ternuPR
click MDIForm1.Apri
expect Barre1.Text6 0.5
