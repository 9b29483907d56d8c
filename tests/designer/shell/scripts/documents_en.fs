lang 1
put "Schede tecniche/S-tenacor rx-EN.pdf" fixtures/document.pdf
put "Certificazioni/C-Tenacor RX.pdf" fixtures/document.pdf
put "Design Guide Concrete.pdf" fixtures/document.pdf
put "Schede di sicurezza/Tenacor RX/RX-Comp.A-EN.pdf" fixtures/document.pdf
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
click MDIForm1.RXs
expect-shell Schede tecniche/S-tenacor rx-EN.pdf
click MDIForm1.scabro
expect-shell Certificazioni/C-Tenacor RX.pdf
click MDIForm1.Guida
expect-shell Design Guide Concrete.pdf
click MDIForm1.RxA
expect-shell Schede di sicurezza/Tenacor RX/RX-Comp.A-EN.pdf
