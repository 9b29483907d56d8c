# Existing bars that a lap would take beyond f_yd stop the run, typed in English under English
# regional settings: the joint of the Italian flow (type 1 per metre, N -100, M 65, existing 10 mm
# bars at 300 with cover 30, new 16 mm bars at 200 with cover 60) quotes the same areas with a
# decimal point: 208.65 kN need 479.90 mm², 261.80 mm² are there.
lang 1
include serviceability_joint_en.part
include existing_bars_joint.part
click Riprese1.Command1
expect Riprese1.Label35 Existing top reinforcement is not enough: a lap transmits only the force that the existing reinforcement carries (A_s,nec = 479.90 mm² required, A_s,eff = 261.80 mm² provided)
expect Riprese1.Command2.Visible False
expect Riprese1.Text18 
expect Risultatisup.Text59 
shot existing_short_en
# The post-installed bars say the same two areas: N 100 with M 50 on the 12 mm bars at 200 of the
# example (covers 45, axes 51) puts 271.12 kN on the top bars, which need 623.59 mm² of the 565.49.
set Riprese1.Text3 100
set Riprese1.Text5 50
set Riprese1.Text26 12
set Riprese1.Text36 200
set Riprese1.Text37 12
set Riprese1.Text39 200
choose Riprese1.Combo4 12
set Riprese1.Text24 45
choose Riprese1.Combo8 12
set Riprese1.Text32 45
click Riprese1.Command1
expect Riprese1.Label35 Reinforcement is not enough: enter higher post-installed top reinforcement (A_s,nec = 623.59 mm² required, A_s,eff = 565.49 mm² provided)
