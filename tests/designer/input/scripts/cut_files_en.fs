# Project files cut inside their last line, in English: the rod file less its last 4 bytes ("1.2"
# of M_Sd,3 cut to "1") counts all its lines and is refused naming the line, its box and the file;
# the design stays.
lang 1
put cut.ternuTR ../fixtures/rods_cut_inside.ternuBF
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
set Ancoraggi1.Text55 7
answer msgbox discard
answer open cut.ternuTR
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: line 41 (MSd3), the value (1) has no line end: the file was cut short, and the value may be cut with it.\n{folder}/cut.ternuTR
expect-msgbox-title Caution
expect Ancoraggi1.Text55 7
expect Ancoraggi1.Text6 
