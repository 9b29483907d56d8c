# Every field choice passes through the disclaimer; declining brings back a fresh start page.
lang 3
start
click frmIntro1.LabInfo
click frmIntro1.Label1
expect frmIntro1.Loaded False
expect Resp1.Visible True
expect Resp1.Label1 L'uso del presente software e dei relativi risultati sono di esclusiva competenza e responsabilità dell'utente
expect Resp1.Command1 Accetto
expect Resp1.Command2 Non accetto
expect Resp1.Label2 muratura
click Resp1.Command2
expect Resp1.Loaded False
expect frmIntro1.Visible True
expect frmIntro1.PicInfo.Visible False
click frmIntro1.Label7
click Resp1.Command1
expect frmIntro2.Visible True
expect frmIntro2.Label6               Riprese di getto
expect frmIntro2.Label10 Letto
expect frmIntro2.Label13.Visible True
