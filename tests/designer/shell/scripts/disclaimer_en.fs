lang 1
start
click frmIntro1.Label6
expect Resp1.Label1 The user has exclusive competence and responsibility for the use of the software and the related results
expect Resp1.Command1 I Agree
expect Resp1.Command2 I Disagree
click Resp1.Command1
expect frmIntro.Visible True
expect frmIntro.Label6         Anchorages with rebars
expect frmIntro.Label7    Anchorages with threaded rod
expect frmIntro.Label10 I read
expect frmIntro.Label20.Visible True
expect frmIntro.Label13.Visible False
expect frmIntro.Label1.Visible True
expect frmIntro.Label9.Visible True
# The close image leads back to the start page.
click frmIntro.imgClose
expect frmIntro.Loaded False
expect frmIntro1.Visible True
