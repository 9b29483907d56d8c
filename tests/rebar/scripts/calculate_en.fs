# The same joint typed in English under English regional settings gives the same numbers, with a
# point; saved and opened again, it gives them once more.
lang 1
include serviceability_joint_en.part
click Riprese1.Command1
expect Riprese1.Label35 
expect Risultatisup.Text59 218.04
expect Risultatisup.Text60 501.49
expect Risultatiinf.Text62 10.73
expect Risultatisup.Text9 363.08
expect DatiCertR.Text13 1200
expect DatiCertR.Text57 1.15
expect Risultatisup.Label152 Good
expect Riprese1.Label40 5.00
# The verdict beside "Calculate": the top bars' area governs, 501.49 / 565.49 = 0.89.
expect Riprese1.verdictLine Design verified – governing check: area of the top bars, β = 0.89
click Riprese1.Command3
shot details_en
answer save joint
click MDIForm1.Salva
expect-lines joint.RebarENTernu 50
expect-file joint.RebarENTernu 12 50
expect-file joint.RebarENTernu 19 1,000
expect-file joint.RebarENTernu 38  3
click MDIForm1.Nuovo
expect Riprese1.verdictLine 
expect Riprese1.Text5 
answer open joint.RebarENTernu
click MDIForm1.Apri
click Riprese1.Command1
expect Risultatisup.Text59 218.04
expect Risultatiinf.Text1 -20.14
