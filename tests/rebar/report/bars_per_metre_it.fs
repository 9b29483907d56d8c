# The report shows the bars of a metre of joint as the window does: the serviceability example with
# the new 12 mm bars at 300 and M_Ed 30, in Italian under Italian regional settings. 1000 / 300 =
# 3,33 bars a layer, A_s,eff = 376,99, S_Ed = 128,47 (worked by hand in the flow of the windows).
lang 3
include report_files.part
put joint.RebarITATernu ../fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
set Riprese1.Text5 30
set Riprese1.Text11 300
set Riprese1.Text31 300
click Riprese1.Command1
expect Riprese1.Label40 3,33
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
