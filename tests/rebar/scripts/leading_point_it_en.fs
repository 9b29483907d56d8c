# A number typed with its point right after the sign: the keys take "-.5" in the axial-force box,
# and the calculation reads it as the number it shows, -0.5 kN, in both languages. The joint of the
# serviceability example (new covers 45; opened from its Italian file in the Italian run, typed in
# the English one) under N -0.5 and M 50: e = 50 / 0.5 x 1000 = 100,000 mm, cracked with the bottom
# edge compressed, x = 56.416: S_Ed = 217.78 (218.04 under the moment alone), the bottom layer -6.12.
include serviceability_joint_it_en.part
include leading_point_keys.part
expect Risultatisup.Text59 {217.78}
expect Risultatiinf.Text59 {-6.12}
# Members mainly in compression: "+.5" is a tension, and the box says so (the Italian run).
it: click Riprese1.Option4
it: key Riprese1.Text3 +
it: key Riprese1.Text3 .
it: key Riprese1.Text3 5
it: answer msgbox ok
it: leave Riprese1.Text3
it: expect-msgbox La tipologia di applicazione scelta consente di effettuare solo verifiche in compressione: inserire valore negativo dello sforzo normale
it: expect Riprese1.ActiveControl Text3
