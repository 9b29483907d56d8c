# The joint of the serviceability example exported in Italian under Italian regional settings:
# type 1, load per metre, M_Ed 50, "Tenacor RX 720" with drilling aid, C25/30, 12 mm bars at 200
# on both sides. The workbook is read back by the report tests.
lang 3
include report_files.part
include joint_it.part
click Riprese1.Command3
expect Risultatisup.Visible True
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
expect-beeps 0
# The detail windows go; the buttons and the results stay for another export.
expect Risultatisup.Visible False
expect Risultatiinf.Visible False
expect DatiCertR.Visible False
expect Riprese1.Command2.Visible True
expect Risultatisup.Text59 218,04
# A second export is a workbook of its own; the template stays as it is.
click Riprese1.Command2
expect-shell rapporti/RapportoRebar (2).xlsx
# The bars of a metre of joint as the window shows them: the new bars at 300 under M_Ed 30 give
# 1000 / 300 = 3,33 bars a layer (A_s,eff 376,99, S_Ed 128,47, worked by hand in the window flows).
include ../scripts/bars_at_300.part
expect Riprese1.Label40 3,33
click Riprese1.Command2
expect-shell rapporti/RapportoRebar (3).xlsx
