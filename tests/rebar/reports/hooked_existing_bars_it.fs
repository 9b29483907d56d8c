# The joint of the serviceability example in Italian, its existing bars hooked on both sides: the
# lists of alpha_1 hold "0.7" in both languages, and the report shows the number 0,7 beside the
# other values.
lang 3
include report_files.part
include joint_it.part
click Riprese1.Command7
choose Riprese1.Combo13 0.7
choose Riprese1.Combo12 0.7
click Riprese1.Command8
click Riprese1.Command1
expect Riprese1.Label35 
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
