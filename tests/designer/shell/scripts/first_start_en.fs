# First start on a system that is not Italian: English texts, the file holds " 1".
start
expect-file lang.ini 1  1
expect-lines lang.ini 1
expect frmIntro1.Label6         Anchorages in concrete
expect frmIntro1.Label1          Anchorages in masonry
click frmIntro1.LabInfo
expect frmIntro1.Picture2.Visible True
expect frmIntro1.PicInfo.Visible False
click frmIntro1.LabInfo
expect frmIntro1.Picture2.Visible False
