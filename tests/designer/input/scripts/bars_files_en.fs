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
