# The joint of the serviceability example in Italian, opened from its file: type 1, per metre,
# existing h 300 with 12 mm bars at 200 (cover 30), new h 300 with 12 mm bars at 200 (cover 45),
# RX 720, hammer drilling with drilling aid, C25/30, good bond, top alignment, MEd 50.
# Every bar axis lies half a diameter inside its cover: the new bars at 51, the existing at 36.
# New section, pure bending: x = 56.365 (b x^2 / 2 + 15 x 2 x 565.49 x - 15 x 565.49 x 300 = 0),
# J_x = b x^3 / 3 + 15 x 565.49 ((x - 51)^2 + (249 - x)^2) = 3.7470e8, sigma_s = 15 x 50e3 x 192.635 /
# J_x = 0.38558 kN/mm^2: S_Ed = 218,04, A_s,nec = 218,04 / 434,78 x 1000 = 501,49, sigma_sd =
# 218,04 x 1000 / 565,49 = 385,58; bottom S_Ed = -15 x 50e3 x 5.365 / J_x x 565.49 = -6,07.
# Existing section, the same x: sigma_s = 0.36308, S_Ed = 205,32, sigma_sd = 363,08; bottom -20,14,
# 35,62. l_v = 30 + 403,42 x 0,78 x 1,5 = 30 + 472,00 = 502,00. A metre holds 1000 / 200 = 5,00 bars
# of each layer.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
expect Riprese1.Text5 50
expect Riprese1.Combo3 C25/30
expect Riprese1.Combo4 12
click Riprese1.Command1
expect Riprese1.Label35 
expect-beeps 0
expect Riprese1.Label40 5,00
expect Riprese1.Label44 5,00
expect Risultatisup.Text59 218,04
expect Risultatisup.Text61 565,49
expect Risultatisup.Text60 501,49
expect Risultatisup.Text62 385,58
expect Risultatisup.Text1 2,70
expect Risultatisup.Label152 Buona
expect Risultatiinf.Text59 -6,07
expect Risultatiinf.Text60 13,96
expect Risultatiinf.Text62 10,73
expect Risultatisup.Text11 205,32
expect Risultatisup.Text9 363,08
expect Risultatiinf.Text1 -20,14
expect Risultatiinf.Text3 35,62
expect Risultatisup.Text63(1) 5,00
expect DatiCertR.Text60 170
expect DatiCertR.Text58 200
expect DatiCertR.Text13 1200
expect DatiCertR.Text59 2,70
expect DatiCertR.Text61 500
expect DatiCertR.Text57 1,15
expect Riprese1.Text18 502,00
# The verdict beside "Calcola": the top bars' area is the most used, 501,49 / 565,49 = 0,8868, above the
# existing top bars' 205,32 / 434,78 x 1000 / 565,49 = 0,84, the top depth 502,00 / 1200 = 0,42 and
# the bottom bars' 13,96 / 565,49 = 0,02: the joint passes.
expect Riprese1.verdictLine Verifica soddisfatta – governa: area armatura superiore, β = 0,89
expect Riprese1.Command2.Visible True
expect Riprese1.Command3.Visible True
expect Risultatisup.Visible False
# "Dettagli" lays out the three windows, the two result windows right below the certification data,
# and takes them away again.
click Riprese1.Command3
expect DatiCertR.Visible True
expect DatiCertR.Frame9 Dati certificazione (Tabella 3-4 Allegato 5)        
expect DatiCertR.Left 0
expect DatiCertR.Top 0
expect Risultatisup.Top 1560
expect Risultatiinf.Left 5570
expect Risultatiinf.Top 1560
shot dettagli_it
click Riprese1.Command3
expect Risultatisup.Visible False
click Riprese1.Command3
click DatiCertR.Command6
expect Risultatiinf.Visible False
# A change of the alignment clears every result and hides export and details.
click Riprese1.Command3
choose Riprese1.Combo15 Centrata
expect Riprese1.Text18 
expect Riprese1.Label40 
expect Risultatisup.Text59 
expect Risultatisup.Label152 Buona
expect DatiCertR.Text13 
expect Riprese1.Command2.Visible False
expect Riprese1.Command3.Visible False
expect Risultatisup.Visible True
shot dettagli_vuoti_it
