# Handing over to a companion program that is not in the program folder: a message that names
# it, and the designer stays on the intro page.
lang 3
start
click frmIntro1.Label7
click Resp1.Command1
click frmIntro2.Check3
answer msgbox ok
click frmIntro2.Label6
expect-msgbox-title Attenzione
expect frmIntro2.Visible True
expect-ended False
