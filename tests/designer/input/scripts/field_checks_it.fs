# Under Italian regional settings the least member thickness is written "110,50"; the thickness
# box, which is read with a point, gets "110.5" and then passes its own check.
lang 3
start
click frmIntro1.Label6
click Resp1.Command1
click frmIntro.Check3
click frmIntro.Label7
choose Ancoraggi1.Combo3 CLS Non Fessurato
choose Ancoraggi1.Combo7 Rotopercussione
choose Ancoraggi1.Combo5 Tenacor ZR LS
choose Ancoraggi1.Combo12 classe 5.8
choose Ancoraggi1.Combo1 8
set Ancoraggi1.Text10 80.5
leave Ancoraggi1.Text10
expect Ancoraggi1.Text34 110,50
set Ancoraggi1.Text33 100
answer msgbox ok
leave Ancoraggi1.Text33
expect-msgbox Valore spessore elemento strutturale minore del valore minimo (h_min = 110,50 mm: la casella ora contiene 110,5)
expect-msgbox-title Attenzione
expect Ancoraggi1.Text33 110.5
expect Ancoraggi1.ActiveControl Text33
leave Ancoraggi1.Text33
# Tab passes the read-only h_min by: next is the edge distance c1.
expect Ancoraggi1.ActiveControl Text85
# Pasted text is taken as the keys would have taken it typed in full, the comma becoming the point;
# a text the keys would not take in full is refused whole, with a beep, so the box reads what it shows.
set Ancoraggi1.Text55 12,5
expect Ancoraggi1.Text55 12.5
set Ancoraggi1.Text58 20
set Ancoraggi1.Text58 1-5 kN
expect Ancoraggi1.Text58 20
set Ancoraggi1.Text6 -0,75
expect Ancoraggi1.Text6 -0.75
set Ancoraggi1.Text6 1e3
expect Ancoraggi1.Text6 -0.75
# The key filter: a comma becomes a point, a second separator is refused with a message naming the
# box, letters without one.
key Ancoraggi1.Text85 1
key Ancoraggi1.Text85 2
key Ancoraggi1.Text85 ,
key Ancoraggi1.Text85 5
answer msgbox ok
key Ancoraggi1.Text85 .
expect-msgbox La casella c1 ha già il separatore decimale: un numero ne ha uno solo e si scrive senza separatore delle migliaia (1000).
key Ancoraggi1.Text85 x
expect Ancoraggi1.Text85 12.5
# A minus sign after the number is refused: "12.5-" would read 12.5 and hide the sign.
key Ancoraggi1.Text85 -
expect Ancoraggi1.Text85 12.5
