# Separators typed into the boxes of the rebar window in English under English regional settings.
# The joint of the serviceability example under M 50 and N typed "-,5": a comma before the first
# digit separates no thousands and is the decimal point, -0.5 kN, so S_Ed = 217.78 above and -6.12
# below as with "-.5". After a digit the comma may separate thousands: refused, naming the box. A
# file cut inside its last line is refused by that line.
lang 1
put cut.RebarENTernu fixtures/cut_inside.RebarITATernu
include serviceability_joint_en.part
key Riprese1.Text3 -
key Riprese1.Text3 ,
key Riprese1.Text3 5
expect Riprese1.Text3 -.5
click Riprese1.Command1
expect Risultatisup.Text59 217.78
expect Risultatiinf.Text59 -6.12
set Riprese1.Text36 
answer msgbox ok
type Riprese1.Text36 1,125
expect-msgbox The box existing top spacing does not take a comma after a digit: the decimal separator is the point (12.5), and a number is typed without a thousands separator (1000).
expect Riprese1.Text36 1125
set Riprese1.Text36 
type Riprese1.Text36 1.125
expect Riprese1.Text36 1.125
set Riprese1.Text36 200
answer msgbox no
answer open cut.RebarENTernu
answer msgbox ok
click MDIForm1.Apri
expect-msgbox The selected file is not a valid project file: line 50 (Product and installation conditions: product), the value (0) has no line end: the file was cut short, and the value may be cut with it.\n{folder}/cut.RebarENTernu
expect Riprese1.Text36 200
