# The two hand-over pages in Italian: captions; the links stand inline in the paragraphs.
lang 3
start
click frmIntro1.Label7
click Resp1.Command1
click frmIntro2.imgClose
click frmIntro1.Label1
click Resp1.Command1
expect frmIntro3.Label6           Ancoraggi su muratura
expect frmIntro3.Label10 Letto
expect frmIntro3.Label13.Visible True
expect frmIntro3.unilab(3).Left 5400
# The masonry document is not shipped: the link says so.
answer msgbox ok
click frmIntro3.Label1
expect-msgbox-title Attenzione
