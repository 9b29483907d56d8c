# Missing input in English, the bending moment that application type 5 needs, and a project file
# whose new member is wider than the existing one.
lang 1
put wider.RebarENTernu fixtures/wider_new.RebarENTernu
start
click Riprese1.Option5
set Riprese1.Text3 10
answer msgbox ok
click Riprese1.Command1
expect-msgbox Enter a value for bending moment
expect Riprese1.Label35                                                 Caution!                                                             It is necessary to complete all required boxes (Loads: bending moment).
expect Riprese1.ActiveControl Text5
# The caution goes as soon as the box it names is filled.
set Riprese1.Text5 20
expect Riprese1.Label35 
expect Riprese1.Label35.BackColor &H00FAF3EE&
answer msgbox no
answer open wider.RebarENTernu
click MDIForm1.Apri
expect-msgbox The project has been changed. Save the changes?
expect Riprese1.Option9.Value True
expect Riprese1.Text7 300
expect Riprese1.Text12 400
answer msgbox ok
click Riprese1.Command1
expect-msgbox The width of the new structure can not be higher than the width of the existing structure
expect-msgbox-title Caution
expect Riprese1.ActiveControl Text7
expect Riprese1.Label35 
expect Riprese1.Command2.Visible False
expect Risultatisup.Text59 
