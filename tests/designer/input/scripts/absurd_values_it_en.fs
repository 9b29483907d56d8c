# Values the calculation cannot carry, in each language under its regional settings: a typed
# eccentricity of eleven digits stays as typed when its box is left, and "Calcola" names it with its
# limit, keeps it and computes nothing; a project file with an eccentricity of 1e308 is refused,
# naming the box and the file, and the design on screen stays; a plate side of 0.001 mm from a file
# is corrected by the plate check, which says so, and the design counts as changed.
include ../../section/scripts/parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 12
set Ancoraggi1.Text19 12345678901
leave Ancoraggi1.Text19
expect Ancoraggi1.Text19 12345678901
answer msgbox ok
click Ancoraggi3.Command1
it: expect-msgbox Il valore di eN1 (12345678901) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 mm.
en: expect-msgbox The value of eN1 (12345678901) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Ancoraggi1.Text19 12345678901
expect Ancoraggi1.ActiveControl Text19
expect Ancoraggi1.Label35 
expect Ancoraggi3.Text13 
set Ancoraggi1.Text19 -25
leave Ancoraggi1.Text19
expect Ancoraggi1.Text19 -25
# The file of the golden design with eN1 = 1e308.
put assurdo.ternuBF ../fixtures/rods_1e308.ternuBF
answer msgbox discard
answer open assurdo.ternuBF
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Il file selezionato non è un file di progetto valido: riga 33 (eN1), il valore (1e308) non può essere usato nel calcolo: in valore assoluto non può superare 1000000 mm.\n{folder}/assurdo.ternuBF
en: expect-msgbox The selected file is not a valid project file: line 33 (eN1), the value (1e308) cannot be used in the calculation: its magnitude may not exceed 1000000 mm.\n{folder}/assurdo.ternuBF
expect Ancoraggi1.Text19 -25
expect Ancoraggi1.Text55 12
expect Ancoraggi1.Combo5 Tenacor RX 720
# A project file with a plate side of 0.001 mm: the plate check corrects it as when the box is
# left, with its message (2 d0 + s1 = 2 x 14 + 120.5 = 148.5 mm for M12 with four anchors), and the
# design on screen is no longer the file's: New asks before it goes.
put piastra.ternuBF ../fixtures/rods_plate_0.001.ternuBF
answer msgbox discard
answer open piastra.ternuBF
answer msgbox ok
click MDIForm1.Apri
it: expect-msgbox Lato della piastra minore dell'interasse dei fori più due volte il diametro del foro (bfix,min = 148,50 mm: la casella ora contiene 148,5)
en: expect-msgbox Plate side is less than the hole spacing plus twice the hole diameter (bfix,min = 148.50 mm: the box now holds 148.5)
expect Ancoraggi1.Text14 148.5
expect Ancoraggi1.ActiveControl Text14
answer msgbox cancel
click MDIForm1.Nuovo
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
expect Ancoraggi1.Text14 148.5
