# A number typed with its point right after the sign, in Italian under Italian regional settings:
# the keys take "-.5" in the axial-force box, and the calculation reads it as the number it shows,
# -0,5 kN, as it does in English. The joint of the serviceability example (new covers 45) under
# N -0,5 and M 50: e = 50 / 0,5 x 1000 = 100.000 mm, cracked with the bottom edge compressed,
# x = 56,416: S_Ed = 217,78 (218,04 under the moment alone), the bottom layer -6,12.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
include leading_point_keys.part
expect Risultatisup.Text59 217,78
expect Risultatiinf.Text59 -6,12
# Members mainly in compression: "+.5" is a tension, and the box says so.
click Riprese1.Option4
key Riprese1.Text3 +
key Riprese1.Text3 .
key Riprese1.Text3 5
answer msgbox ok
leave Riprese1.Text3
expect-msgbox La tipologia di applicazione scelta consente di effettuare solo verifiche in compressione: inserire valore negativo dello sforzo normale
expect Riprese1.ActiveControl Text3
