# Bonded bars in English under English regional settings: save with the English extension, a name
# typed with the extension is not doubled, New, Open.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
expect Barre1.Visible True
expect Barre1.Combo5 Product
shot barre1_en
click Barre1.Check3
expect Barre1.Option1.Value True
expect Barre1.Option2.Visible False
expect Barre1.Combo3 Cracked Concrete
expect Barre1.Combo3.Enabled False
expect Barre1.Label92.Visible True
choose Barre1.Combo5 Tenacor RX 720
choose Barre1.Combo9 43°C/60°C
choose Barre1.Combo10 Flooded bore hole
choose Barre1.Combo6 Dense
set Barre1.Text33 300
set Barre1.Text55 40
answer msgbox ok
answer save progetto.ternuPR
click MDIForm1.Salva
expect-msgbox Save the file in the program folder
expect-msgbox-title Caution
expect-lines progetto.ternuPR 38
expect-nofile progetto.ternuPR.ternuPR
expect-file progetto.ternuPR 1  1
expect-file progetto.ternuPR 2 True
expect-file progetto.ternuPR 7  2
expect-file progetto.ternuPR 11  1
expect-file progetto.ternuPR 25 Without lever arm
expect-file progetto.ternuPR 29 40
click MDIForm1.Nuovo
expect Barre1.Check3.Value 0
expect Barre1.Option1.Visible False
expect Barre1.Combo5 Product
expect Barre1.Text33 
answer open progetto.ternuPR
click MDIForm1.Apri
expect Barre1.Check3.Value 1
expect Barre1.Option1.Value True
expect Barre1.Combo3 Cracked Concrete
expect Barre1.Combo5 Tenacor RX 720
expect Barre1.Combo9 43°C/60°C
expect Barre1.Combo10 Flooded bore hole
expect Barre1.Combo6 Dense
expect Barre1.Text33 300
expect Barre1.Text55 40
# Under English regional settings the comma separates thousands: a number pasted with one followed
# by three digits is refused, naming the box, and the box keeps its value; "12,5" has no thousands
# reading and is 12.5, the same number as with a point, on screen, in the file and after opening it.
answer msgbox ok
set Barre1.Text55 12,500
expect-msgbox The value pasted into NSd (12,500): a comma followed by three digits may separate thousands. Type the number without a thousands separator (12500), or with the point (12.500) if it has three decimals.
expect Barre1.Text55 40
set Barre1.Text55 12,5
expect Barre1.Text55 12.5
set Barre1.Text55 12.5
expect Barre1.Text55 12.5
set Barre1.Text3 -1.5
expect Barre1.Text3 -1.5
answer msgbox ok
answer save incollato
click MDIForm1.Salva
expect-file incollato.ternuPR 29 12.5
expect-file incollato.ternuPR 32 -1.5
click MDIForm1.Nuovo
answer open incollato.ternuPR
click MDIForm1.Apri
expect Barre1.Text55 12.5
expect Barre1.Text3 -1.5
# A bar file cut at its last line end (M_Sd,3 missing, not empty) is refused, naming the file and
# its count of lines, and the design on screen stays.
put tagliato.ternuPR ../fixtures/bars_cut.ternuPR
answer open tagliato.ternuPR
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: it has 37 lines instead of 38.\n{folder}/tagliato.ternuPR
expect Barre1.Text55 12.5
expect Barre1.Text3 -1.5
expect Barre1.Text6 
