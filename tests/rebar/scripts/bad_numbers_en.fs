# Numbers the joint calculation cannot take, in English under English regional settings: each is
# named in a message before anything is computed, its text stays and no result shows.
lang 1
include serviceability_joint_en.part
click Riprese1.Command1
expect Risultatisup.Text59 218.04
# A spacing of 99,999,999,999 mm is beyond the limit of 1,000,000 mm.
set Riprese1.Text11 99999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox The value of top spacing (99999999999) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect-msgbox-title Caution
expect Riprese1.Text11 99999999999
expect Risultatisup.Text59 
expect Riprese1.Label35 
expect Riprese1.Command2.Visible False
# A number of 400 digits fills its box: it is too large, not missing.
set Riprese1.Text11 9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999
answer msgbox ok
click Riprese1.Command1
expect-msgbox The value of top spacing (999999999999999999999999...) cannot be used in the calculation: its magnitude may not exceed 1,000,000 mm.
expect Riprese1.Label35 
set Riprese1.Text11 200
click Riprese1.Command1
expect Risultatisup.Text59 218.04
