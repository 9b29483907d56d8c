# Reference documents open from the program folder, by the language in force: each language its
# own data sheet and design guide; the Italian run also opens TR 029 from the start page, the English
# one the safety data sheet of component A.
it: lang 3
en: lang 1
it: put "Schede tecniche/S-tenacor rx.pdf" fixtures/document.pdf
en: put "Schede tecniche/S-tenacor rx-EN.pdf" fixtures/document.pdf
it: put Norme/TR029.pdf fixtures/document.pdf
it: put "Guida alla progettazione CLS.pdf" fixtures/document.pdf
put "Certificazioni/C-Tenacor RX.pdf" fixtures/document.pdf
en: put "Design Guide Concrete.pdf" fixtures/document.pdf
en: put "Schede di sicurezza/Tenacor RX/RX-Comp.A-EN.pdf" fixtures/document.pdf
start
click frmIntro1.Label6
click Resp1.Command1
it: click frmIntro.Label3
it: expect-shell Norme/TR029.pdf
click frmIntro.Check3
click frmIntro.Label7
click MDIForm1.RXs
it: expect-shell Schede tecniche/S-tenacor rx.pdf
en: expect-shell Schede tecniche/S-tenacor rx-EN.pdf
click MDIForm1.scabro
expect-shell Certificazioni/C-Tenacor RX.pdf
click MDIForm1.Guida
it: expect-shell Guida alla progettazione CLS.pdf
en: expect-shell Design Guide Concrete.pdf
en: click MDIForm1.RxA
en: expect-shell Schede di sicurezza/Tenacor RX/RX-Comp.A-EN.pdf
