# Reference documents open from the program folder, by the language in force.
lang 3
put "Schede tecniche/S-tenacor rx.pdf" fixtures/document.pdf
put Norme/TR029.pdf fixtures/document.pdf
put "Guida alla progettazione CLS.pdf" fixtures/document.pdf
put "Certificazioni/C-Tenacor RX.pdf" fixtures/document.pdf
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Label3
expect-shell Norme/TR029.pdf
click frmIntro.Check3
click frmIntro.Label7
click MDIForm1.RXs
expect-shell Schede tecniche/S-tenacor rx.pdf
click MDIForm1.scabro
expect-shell Certificazioni/C-Tenacor RX.pdf
click MDIForm1.Guida
expect-shell Guida alla progettazione CLS.pdf
