# The values the window puts in the place of the ones typed, in English under English regional
# settings: the angle 99999999999 becomes 45, alpha_3 1000001 becomes 1, a cover of 1.5 becomes 20;
# each time a warning names the limit and what the box holds now, and the focus comes back to it.
lang 1
start
set Riprese1.Text6 99999999999
answer msgbox ok
leave Riprese1.Text6
expect-msgbox Loads: strut-and-tie angle is greater than the maximum value (θ_max = 45 °: the box now holds 45)
expect-msgbox-title Caution
expect Riprese1.Text6 45
expect Riprese1.ActiveControl Text6
click Riprese1.Command5
set Riprese1.Text40 1000001
answer msgbox ok
leave Riprese1.Text40
expect-msgbox Post-installed rebar, top reinforcement: α3 is greater than the maximum value (α3,max = 1: the box now holds 1)
expect Riprese1.Text40 1
expect Riprese1.ActiveControl Text40
set Riprese1.Text24 1.5
answer msgbox ok
leave Riprese1.Text24
expect-msgbox Post-installed rebar, top reinforcement: cover is less than the minimum value (c_min = 20 mm: the box now holds 20)
expect Riprese1.Text24 20
expect Riprese1.ActiveControl Text24
# A value in range is kept without a word.
set Riprese1.Text38 30
leave Riprese1.Text38
expect Riprese1.Text38 30
