# The same "-.5" in the axial-force box in English under English regional settings: -0.5 kN, with
# the numbers of the Italian flow, S_Ed = 217.78 and -6.12 below.
lang 1
include serviceability_joint_en.part
include leading_point_keys.part
expect Risultatisup.Text59 217.78
expect Risultatiinf.Text59 -6.12
