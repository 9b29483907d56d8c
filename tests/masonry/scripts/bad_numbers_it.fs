# Numbers a verification cannot take, in Italian under Italian regional settings: each is named in
# a message before anything is computed, its text stays, and no result, "Inf" or "NaN" shows.
lang 3
start
# M1 of 1e308 in a project file (four rods d 8 in solid brick, N_Sd 20 kN): no key writes an
# exponent, so the file is refused, naming the box, its value and the file, and nothing opens.
put huge.BTernu ../fixtures/huge_moment.BTernu
answer open huge.BTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 29 (MSd1), il valore (1e308) non è scritto come la sua casella lo accetta: solo cifre, un punto o una virgola e il segno meno davanti.\n{folder}/huge.BTernu
expect-msgbox-title Attenzione
include typed_huge_moment.part
expect-msgbox Il valore di MSd1 (10000000) non può essere usato nel calcolo: in valore assoluto non può superare 1.000.000 kNm.
expect-msgbox-title Attenzione
expect Muratura.Text3 10000000
expect Ancoraggi33.Text13 
expect Ancoraggi33.Text42 
expect Muratura.Command4.Visible False
expect Muratura.Command2.Visible False
# At the limit the verification runs: 1,000,000 kNm over two rows 200 apart,
# 20 / 4 + 1,000,000 / (2 x 0.2) = 2,500,005 kN on the top rods.
set Muratura.Text3 1000000
click Muratura.Command10
expect Ancoraggi33.Text13 2.500.005,00
# A text with two separators, or with letters after its digits, cannot be pasted: the box keeps its
# number, with a beep; the message of the separators names the box.
set Muratura.Text3 1
answer msgbox ok
set Muratura.Text55 1,234.5
expect-msgbox Il valore incollato in NSd (1,234.5) ha più di un separatore: un numero ha un solo separatore decimale, la virgola (12,5), e si scrive senza separatore delle migliaia (1000).
expect Muratura.Text55 20
set Muratura.Text55 20abc
expect Muratura.Text55 20
expect-beeps 2
# In a project file such a text is never read as its leading 20: the file is refused, naming the
# box, its value and the file, and the design on screen stays.
put letters.MurTernu ../fixtures/letters_in_force.BTernu
answer msgbox discard
answer open letters.MurTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Il file selezionato non è un file di progetto valido: riga 22 (NSd), il valore (20abc) non è un numero.\n{folder}/letters.MurTernu
expect Muratura.Text55 20
expect Muratura.Text3 1
set Muratura.Text55 20
click Muratura.Command10
expect Ancoraggi33.Text13 7,50
# N_Sd typed "2,000": the comma is the decimal separator here, so the box holds 2.000, two kN:
# 2 / 4 + 1 / (2 x 0,2) = 0,5 + 2,5 = 3,00 kN on the top rods.
set Muratura.Text55 
type Muratura.Text55 2,000
leave Muratura.Text55
expect Muratura.Text55 2.000
click Muratura.Command10
expect Ancoraggi33.Text13 3,00
# Pasted, "1.000" may be a thousand: refused at once, and N_Sd keeps its value.
set Muratura.Text55 20
answer msgbox ok
set Muratura.Text55 1.000
expect-msgbox Il valore incollato in NSd (1.000): il punto seguito da tre cifre potrebbe separare le migliaia. Scrivere il numero senza separatore delle migliaia (1000), oppure con la virgola (1,000) se ha tre decimali.
expect Muratura.Text55 20
click Muratura.Command10
expect Ancoraggi33.Text13 7,50
# A wall typed "1,000" is 1 mm: put up to the unit's 120 mm when its box is left, with the message.
set Muratura.Text33 
type Muratura.Text33 1,000
answer msgbox ok
leave Muratura.Text33
expect-msgbox Spessore supporto minore della dimensione del mattone (h_min = 120 mm: la casella ora contiene 120)
expect Muratura.Text33 120
click Muratura.Command10
expect Ancoraggi33.Text13 7,50
