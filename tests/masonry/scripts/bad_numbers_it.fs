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
expect-msgbox Il file selezionato non è un file di progetto valido. Il valore di MSd1 (1e308) non è scritto come la sua casella lo accetta: solo cifre, un punto o una virgola e il segno meno davanti.\n{folder}/huge.BTernu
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
# A text with a thousands separator, or with letters after its digits, cannot be pasted: the box
# keeps its number, with a beep.
set Muratura.Text3 1
set Muratura.Text55 1,234.5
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
expect-msgbox Il file selezionato non è un file di progetto valido. Il valore di NSd (20abc) non è un numero.\n{folder}/letters.MurTernu
expect Muratura.Text55 20
expect Muratura.Text3 1
set Muratura.Text55 20
click Muratura.Command10
expect Ancoraggi33.Text13 7,50
