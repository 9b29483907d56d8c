# The two hand-over pages in Italian: captions, link places and sizes.
lang 3
start
click frmIntro1.Label7
click Resp1.Command1
expect frmIntro2.Label1.Left 5640
expect frmIntro2.Label1.Width 555
expect frmIntro2.Label9.Left 5160
click frmIntro2.imgClose
click frmIntro1.Label1
click Resp1.Command1
expect frmIntro3.Label6           Ancoraggi su muratura
expect frmIntro3.Label10 Letto
expect frmIntro3.Label13.Visible True
expect frmIntro3.Label1.Left 5640
expect frmIntro3.Label1.Top 1515
expect frmIntro3.Label9.Left 7600
expect frmIntro3.Label9.Top 3100
expect frmIntro3.unilab(3).Left 5400
# The masonry document is not shipped: the link says so.
answer msgbox ok
click frmIntro3.Label1
expect-msgbox-title Attenzione
