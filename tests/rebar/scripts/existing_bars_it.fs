# Existing bars that a lap would take beyond f_yd stop the run (EN 1992-1-1 8.7), in Italian under
# Italian regional settings. Type 1 per metre, RX 720 with drilling aid, C25/30, slabs 300 high,
# N -100, M 65; existing 10 mm bars at 300 (cover 30, axes 35): 1000 / 300 x 78,54 = 261,80 mm².
# The existing section cracks with the force 500 beyond its compressed edge: the tie of the top
# bars is 208,65 kN, sigma_sd = 208,65 x 1000 / 261,80 = 796,98 N/mm² (1,83 f_yd); it needs
# 208,65 / 434,78 x 1000 = 479,90 mm². Nothing is shown, and there is nothing to export.
lang 3
put joint.RebarITATernu fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
include existing_bars_joint.part
click Riprese1.Command1
expect Riprese1.Label35 Armatura esistente superiore non sufficiente: la sovrapposizione trasmette solo la forza che l'armatura esistente porta (A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)
expect Riprese1.Label35.BackColor &H0000FFFF&
expect-beeps 1
expect Riprese1.Command2.Visible False
expect Riprese1.Command3.Visible False
expect Riprese1.Text18 
expect Riprese1.Label40 
expect Risultatisup.Text59 
expect Risultatisup.Text11 
expect DatiCertR.Text13 
shot esistenti_insufficienti_it
# The mirror, M -65: the existing bottom bars.
set Riprese1.Text5 -65
click Riprese1.Command1
expect Riprese1.Label35 Armatura esistente inferiore non sufficiente: la sovrapposizione trasmette solo la forza che l'armatura esistente porta (A_s,nec = 479,90 mm² necessaria, A_s,eff = 261,80 mm² presente)
expect Riprese1.Command2.Visible False
