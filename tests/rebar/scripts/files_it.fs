# Project files in Italian: the extension appended once, the question before a file is replaced,
# New without a question once saved, Open restoring every field, a bad file refused.
lang 3
put rotto.RebarITATernu fixtures/bad_text.RebarITATernu
start
click Riprese1.Option2
set Riprese1.Text3 -20,5
set Riprese1.Text5 35
choose Riprese1.Combo17 Tenacor RX 910 Quake
choose Riprese1.Combo6 Foro carotato
choose Riprese1.Combo3 C30/37
set Riprese1.Text8 400
choose Riprese1.Combo4 16
set Riprese1.Text11 150
set Riprese1.Text24 45
answer save progetto
click MDIForm1.Salva
expect-lines progetto.RebarITATernu 50
expect-file progetto.RebarITATernu 2 True
expect-file progetto.RebarITATernu 10 -20.5
expect-file progetto.RebarITATernu 16  2
expect-file progetto.RebarITATernu 38  5
expect-file progetto.RebarITATernu 50  1
# The same name again: the file with the extension exists, so the program asks first.
set Riprese1.Text5 40
answer save progetto
answer msgbox no
click MDIForm1.Salva
expect-msgbox-title Attenzione
expect-file progetto.RebarITATernu 12 35
answer save progetto
answer msgbox yes
click MDIForm1.Salva
expect-file progetto.RebarITATernu 12 40
# A name that ends with the extension keeps it once; the dialog itself asked about it.
answer save progetto.RebarITATernu
click MDIForm1.Salva
expect-nofile progetto.RebarITATernu.RebarITATernu
# Saved: New asks nothing.
click MDIForm1.Nuovo
expect Riprese1.Option1.Value True
expect Riprese1.Text5 
expect Riprese1.Combo17 Tenacor RX 720
answer open cancel
click MDIForm1.Apri
expect Riprese1.Text5 
answer open progetto.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Option2.Value True
expect Riprese1.Text3 -20.5
expect Riprese1.Text5 40
expect Riprese1.Combo17 Tenacor RX 910 Quake
expect Riprese1.Label46 BSt 500S
expect Riprese1.Combo6 Foro carotato
expect Riprese1.Combo7.Enabled False
expect Riprese1.Combo3 C30/37
expect Riprese1.Combo4 16
expect Riprese1.Text24 45
expect Riprese1.Text7 1.000
# A file that the window could not hold is refused and the project stays.
answer open rotto.RebarITATernu
answer msgbox ok
click MDIForm1.Apri
# The message names the file on a line of its own (its text with the path: the window tests).
expect-msgbox-title Attenzione
expect Riprese1.Text5 40
