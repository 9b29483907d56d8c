# The two hand-over pages in English: captions and paragraphs; the links stand inline in them.
lang 1
start
click frmIntro1.Label7
click Resp1.Command1
expect frmIntro2.Label6  Post-installed rebar connections
expect frmIntro2.Label10 I read
expect frmIntro2.Label20.Visible True
expect frmIntro2.Label13.Visible False
expect frmIntro2.Label1 TR023 
click frmIntro2.imgClose
click frmIntro1.Label1
click Resp1.Command1
expect frmIntro3.Label6          Anchorage in masonry
expect frmIntro3.Label1 ETAG 029 
expect frmIntro3.unilab(2).Left 1450
