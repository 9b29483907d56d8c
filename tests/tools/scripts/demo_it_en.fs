# The demo window under the run's regional format: typing, the key filter, a field check that
# answers with a message box, list picks, option groups, a saved file. The English run also types
# "2,5x" in one go: the comma is taken as the decimal point, the letter refused.
start
expect Prova.Visible True
expect Prova.Combo1.List Scegliere... | C20/25 | C25/30 | C30/37
expect Prova.Combo1.ListIndex 0
set Prova.Text1 150
expect Prova.Label2 changed
answer msgbox ok
leave Prova.Text1
expect-msgbox Valore massimo 100 mm
expect-msgbox-title Attenzione
expect Prova.Text1 100
expect Prova.ActiveControl Text1
set Prova.Text1 1
key Prova.Text1 ,
key Prova.Text1 5
key Prova.Text1 x
expect Prova.Text1 1.5
en: set Prova.Text1 
en: type Prova.Text1 2,5x
en: expect Prova.Text1 2.5
en: set Prova.Text1 1.5
choose Prova.Combo1 C25/30
expect Prova.Label2 classe C25/30
click Prova.Option2
expect Prova.Option2.Value True
expect Prova.Option1.Value False
answer save Tenacor Software Design 3.0.txt
click Prova.Command1
expect-lines "Tenacor Software Design 3.0.txt" 3
expect-file "Tenacor Software Design 3.0.txt" 1 1.5
expect-file "Tenacor Software Design 3.0.txt" 3 {1,234.50}
answer msgbox no
click Prova.Command2
expect Prova.Label2 annullato
click Prova.mnuExit
expect Prova.Loaded False
