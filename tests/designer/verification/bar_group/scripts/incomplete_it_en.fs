# "Calcola" on the bar verification window with the input incomplete: the caution text on a
# yellow status line, a beep, the focus on the first missing list, and no result or button.
it: lang 3
en: lang 1
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label6
click Barre3.Command1
it: expect Barre1.Label35       Attenzione! È necessario completare tutti i campi richiesti. Primo campo da completare: Condizioni del supporto.
en: expect Barre1.Label35           Caution! It is necessary to complete all required boxes. First box to complete: Concrete Conditions.
expect Barre1.Label35.BackColor &H0000FFFF&
expect-beeps 1
expect Barre1.ActiveControl Combo3
it: expect Barre3.Command2.Visible False
it: expect Barre3.Command4.Visible False
