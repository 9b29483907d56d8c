# The information panels hold the designer's about texts, on white, on the start page and behind
# the main window's Info in both families; Info again hides the panel.
lang 1
start
click frmIntro1.LabInfo
expect frmIntro1.Picture2.Visible True
expect frmIntro1.Picture2.BackColor &H00FFFFFF&
expect frmIntro1.Label19 Checking the validity certification date and the data-sheets updating with the latest version is recommended.
expect frmIntro1.Label12 The authors do not give to users any security and shall not liable for any damage arising from the use of the product.
expect frmIntro1.Label16 3.0 (March 2016)
shot start_info_en
click frmIntro1.LabInfo
click frmIntro1.Label6
shot disclaimer_en
click Resp1.Command1
shot intro_en
click frmIntro.Check3
click frmIntro.Label7
click MDIForm1.Info
expect Ancoraggi1.Picture2.Visible True
expect Ancoraggi1.PicInfo.Visible False
expect Ancoraggi1.Picture2.BackColor &H00FFFFFF&
expect Ancoraggi1.Picture2_Label11 The software, its manual and the worked examples may be used and passed on free of charge; revising and marketing them is not allowed.
expect Ancoraggi1.Picture2_Label19 Checking the validity certification date and the data-sheets updating with the latest version is recommended.
expect Ancoraggi1.Picture2_Label18 www.example.com
expect Ancoraggi1.Picture2_Label12 The authors do not give to users any security and shall not liable for any damage arising from the use of the product.
expect Ancoraggi1.Picture2_Label15 Software version:
expect Ancoraggi1.Picture2_Label16 3.0 (March 2016)
expect Ancoraggi1.Picture2_Label14 Info:
expect Ancoraggi1.Picture2_Label17 ufficio.tecnico@example.com
shot ancoraggi1_info_en
click Ancoraggi1.Picture2_Label18
expect-shell https://www.example.com/en
click MDIForm1.Info
expect Ancoraggi1.Picture2.Visible False
click Ancoraggi1.aiuto6
expect Help6EN.Visible True
expect Help6EN.OLE1.Top 0
shot help_en
