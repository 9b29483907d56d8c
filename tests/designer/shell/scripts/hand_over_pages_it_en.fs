# The two hand-over pages in the run's language: captions; the links stand inline in the
# paragraphs. The English run also reads the rebar page's paragraphs.
it: lang 3
en: lang 1
start
click frmIntro1.Label7
click Resp1.Command1
en: expect frmIntro2.Label6  Post-installed rebar connections
en: expect frmIntro2.Label10 I read
en: expect frmIntro2.Label20.Visible True
en: expect frmIntro2.Label13.Visible False
en: expect frmIntro2.Label1 TR023 
click frmIntro2.imgClose
click frmIntro1.Label1
click Resp1.Command1
it: expect frmIntro3.Label6           Ancoraggi su muratura
en: expect frmIntro3.Label6          Anchorage in masonry
it: expect frmIntro3.Label10 Letto
it: expect frmIntro3.Label13.Visible True
it: expect frmIntro3.unilab(3).Left 5400
# The Italian masonry document is not shipped: the link says so.
it: answer msgbox ok
it: click frmIntro3.Label1
it: expect-msgbox-title Attenzione
en: expect frmIntro3.Label1 ETAG 029 
en: expect frmIntro3.unilab(2).Left 1450
