# "Calcola" on the bar verification window with the input incomplete, in English.
lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
click Barre3.Command1
expect Barre1.Label35           Caution! It is necessary to complete all required boxes. First box to complete: Concrete Conditions.
expect Barre1.Label35.BackColor &H0000FFFF&
expect-beeps 1
expect Barre1.ActiveControl Combo3
