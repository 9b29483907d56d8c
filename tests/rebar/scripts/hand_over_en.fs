# Closing with a changed project asks first; Cancel keeps the program, No hands over to the
# designer once.
lang 1
put tenacor-designer fixtures/program.sh
start
set Riprese1.Text5 50
answer msgbox cancel
click MDIForm1.Esci
expect-msgbox The project has been changed. Save the changes?
expect MDIForm1.Visible True
answer msgbox no
close MDIForm1
expect-started tenacor-designer
expect-ended
