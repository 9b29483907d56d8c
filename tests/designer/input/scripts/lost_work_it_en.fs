# Changed work is never lost without a question, in each language under its regional settings. The
# seismic option empties the product choices but keeps loads and geometry; New, Open and Exit ask
# "save changes?" (Save / Discard / Cancel) while the design differs from the one last saved, opened
# or created, and Cancel keeps everything; the input and verification windows cannot be closed on
# their own. The File commands have Ctrl+N, Ctrl+O and Ctrl+S.
include ../../section/scripts/parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 -3
set Ancoraggi1.Text85 200
click Ancoraggi1.Check3
it: expect Ancoraggi1.Combo5 Scelta del prodotto
en: expect Ancoraggi1.Combo5 Product
it: expect Ancoraggi1.Combo1 Scegliere il prodotto
en: expect Ancoraggi1.Combo1 Choose product first
expect Ancoraggi1.Text10 125
expect Ancoraggi1.Text33 250
expect Ancoraggi1.Text50 150
expect Ancoraggi1.Text14 300
expect Ancoraggi1.Text85 200
expect Ancoraggi1.Text55 12
expect Ancoraggi1.Text3 -3
click Ancoraggi1.Check3
it: expect Ancoraggi1.Combo5 Scelta del prodotto
en: expect Ancoraggi1.Combo5 Product
expect Ancoraggi1.Text10 125
expect Ancoraggi1.Text33 250
expect Ancoraggi1.Text55 12
expect Ancoraggi1.Text3 -3
# The File commands have their usual shortcuts.
expect MDIForm1.Nuovo.Shortcut Ctrl+N
expect MDIForm1.Apri.Shortcut Ctrl+O
expect MDIForm1.Salva.Shortcut Ctrl+S
# Cancel keeps everything, whichever command asked.
answer msgbox cancel
click MDIForm1.Nuovo
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
expect Ancoraggi1.Text55 12
answer msgbox cancel
click MDIForm1.Apri
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
expect Ancoraggi1.Text55 12
answer msgbox cancel
click MDIForm1.Esci
it: expect-msgbox Il progetto è stato modificato. Salvare le modifiche?
en: expect-msgbox The project has been changed. Save the changes?
expect MDIForm1.Visible True
expect Ancoraggi1.Text3 -3
# The inner windows stay when the user closes them.
close Ancoraggi1
close Ancoraggi3
expect Ancoraggi1.Visible True
expect Ancoraggi3.Visible True
# Save, then New: the design is saved first.
choose Ancoraggi1.Combo5 Tenacor ZR LS
answer msgbox save
answer msgbox ok
answer save progetto
click MDIForm1.Nuovo
it: expect-file progetto.ternuBF 32 12
it: expect-file progetto.ternuBF 35 -3
en: expect-file progetto.ternuTR 32 12
en: expect-file progetto.ternuTR 35 -3
expect Ancoraggi1.Text55 
# A new design, and one just opened, are left without a question.
click MDIForm1.Nuovo
it: answer open progetto.ternuBF
en: answer open progetto.ternuTR
click MDIForm1.Apri
expect Ancoraggi1.Text55 12
expect Ancoraggi1.Combo5 Tenacor ZR LS
click MDIForm1.Nuovo
expect Ancoraggi1.Text55 
# Closing the main window asks too; Cancel keeps it. Discard leaves a changed design for the intro
# page.
set Ancoraggi1.Text55 5
answer msgbox cancel
close MDIForm1
expect MDIForm1.Visible True
expect Ancoraggi1.Text55 5
answer msgbox discard
click MDIForm1.Esci
expect MDIForm1.Loaded False
expect frmIntro.Visible True
