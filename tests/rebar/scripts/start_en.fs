# The rebar program started in English: captions, lists, the English panel and help windows, and
# the close box handing over to the designer once.
lang 1
put "Design Guide rebar.pdf" fixtures/document.pdf
put "Schede tecniche/S-tenacor rx-EN.pdf" fixtures/document.pdf
put "CertificazioniRebar/C-Tenacor RX Rebar.pdf" fixtures/document.pdf
put tenacor-designer fixtures/program.sh
start
expect MDIForm1.Nuovo New
expect MDIForm1.Norma Codes
expect MDIForm1.Certificazioni Certification
expect MDIForm1.Tecniche Technical Data Sheet
expect MDIForm1.Sicurezza Material Safety Data Sheet
expect MDIForm1.RXsB Comp.B
expect MDIForm1.Guida Design guide
expect Riprese1.Frame2 Application
expect Riprese1.Label67 Overlap joint for rebar connections of slabs and beams
expect Riprese1.Label13 Shear force
expect Riprese1.Label36 Extent of the load
expect Riprese1.Combo3 Concrete class
expect Riprese1.Combo6 Drilling method
expect Riprese1.Combo7 Without drilling aid
expect Riprese1.Combo15 Section alignment
expect Riprese1.Combo1 Bond condition
expect Riprese1.Combo10 Good
expect Riprese1.Label134    Top reinforcement
expect Riprese1.Label3   Top reinforcement
expect Riprese1.Command1 Calculate
expect Riprese1.Text7 1,000
expect Riprese1.OLE7.Visible True
expect Riprese1.OLE1.Visible False
expect Riprese1.Label34 The software does not check shear verification
shot riprese1_en
click Riprese1.Command5
click Riprese1.Command7
shot riprese1_options_en
click MDIForm1.Info
expect Riprese1.Picture2.Visible True
expect Riprese1.PicInfo.Visible False
shot info_en
click MDIForm1.Info
click Riprese1.Image12
expect Help10REN.Width 9555
expect Help10REN.Caption Help
shot help10_en
click Riprese1.aiuto1
expect Help6REN.Visible True
shot help6_en
click MDIForm1.RXs
expect-shell Schede tecniche/S-tenacor rx-EN.pdf
click MDIForm1.RXriprese
expect-shell CertificazioniRebar/C-Tenacor RX Rebar.pdf
click MDIForm1.Guida
expect-shell Design Guide rebar.pdf
close MDIForm1
expect-started tenacor-designer
expect Riprese1.Loaded False
expect-ended
