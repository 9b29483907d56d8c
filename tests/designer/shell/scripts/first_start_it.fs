# First start on an Italian system, without a language file: Italian texts, the file is written.
start
expect-file lang.ini 1  3
expect frmIntro1.Visible True
expect frmIntro1.Caption Tenacor Software Design 3.0
expect frmIntro1.Label6       Ancoraggi su calcestruzzo
expect frmIntro1.Label7               Riprese di getto
expect frmIntro1.Label1          Ancoraggi su muratura
expect frmIntro1.unilab(2).Left 1350
expect frmIntro1.PicInfo.Visible False
click frmIntro1.LabInfo
expect frmIntro1.PicInfo.Visible True
click frmIntro1.labelmail
expect frmIntro1.PicInfo.Visible False
# The English flag rewrites the file and relabels the page at once.
click frmIntro1.imglangeng(1)
expect-file lang.ini 1  1
expect frmIntro1.Label6         Anchorages in concrete
expect frmIntro1.Label7  Post-installed rebar connections
expect frmIntro1.unilab(3).Left 4650
click frmIntro1.imglangita(3)
expect-file lang.ini 1  3
expect frmIntro1.Label1          Ancoraggi su muratura
