# The file with an angle of 60, a top cover of 1,5 and a top alpha_3 of 1.3 opened in English: each
# value is brought into range with its warning (the angle's, the cover's, then alpha_3's), and New
# asks before the corrected design is lost.
lang 1
put out.RebarENTernu fixtures/out_of_range.RebarENTernu
start
answer open out.RebarENTernu
answer msgbox ok
answer msgbox ok
answer msgbox ok
click MDIForm1.Apri
expect-msgbox Post-installed rebar, top reinforcement: α3 is greater than the maximum value (α3,max = 1: the box now holds 1)
expect-msgbox-title Caution
expect Riprese1.Text6 45
expect Riprese1.Text24 20
expect Riprese1.Text40 1
answer msgbox cancel
click MDIForm1.Nuovo
expect-msgbox The project has been changed. Save the changes?
