# The rules of the Italian input window: units and their position, the limits of a diameter, the
# number of anchors, the plastered wall, the field checks and the key filter.
lang 3
start
# Solid brick laid as headers: the wall takes the unit's length.
choose Muratura.Combo3 Tessitura di testa
expect Muratura.Text8 240
expect Muratura.Text9 120
expect Muratura.Text33 240
# A hollow unit lies as stretchers only.
choose Muratura.Combo13 ''Forato''
expect Muratura.Combo3 Tessitura a cortina
expect Muratura.Combo3.Enabled False
expect Muratura.Text8 120
expect Muratura.Text9 250
expect Muratura.Text16 250
expect Muratura.Text17 5.3
expect Muratura.Text18 550
expect Muratura.Text10 85
expect Muratura.Text40 100
choose Muratura.Combo13 ''Porotherm 25 P+W''
choose Muratura.Combo1 12
expect Muratura.Text10 85
expect Muratura.Text40 120
expect Muratura.Text39 120
choose Muratura.Combo13 ''Mattone pieno''
expect Muratura.Combo3.Enabled True
expect Muratura.Text10 95
expect Muratura.Text39 50
# From four to one anchor: the negative axial force is signalled, the boxes emptied and locked.
set Muratura.Text50 100
set Muratura.Text3 2
set Muratura.Text55 -5
answer msgbox ok
choose Muratura.Combo11 1
expect-msgbox Inserire valore positivo dello sforzo normale
expect-msgbox-title Attenzione
expect Muratura.Text50 
expect Muratura.Text50.Locked True
expect Muratura.Text3 
expect Muratura.Text55 -5
expect Muratura.OLE2.Visible True
choose Muratura.Combo11 2
expect Muratura.Text50.Locked False
expect Muratura.Text54.Locked True
expect Muratura.Text3.Locked True
expect Muratura.Text6.Locked False
expect Muratura.OLE3.Visible True
choose Muratura.Combo11 4
# The plastered wall: bearing layer, e1 asked, d_min not needed.
set Muratura.Text20 30
click Muratura.Check3
expect Muratura.Check3.Value 1
expect Muratura.Combo2 Fissaggio con strato portante (R>30 MPa)
expect Muratura.Text1.Visible True
expect Muratura.Text20 
expect Muratura.Text20.Enabled False
expect Muratura.Label7.Visible True
# Joints not filled: not allowed with plaster; the mortar is not asked.
answer msgbox ok
choose Muratura.Combo4 Posa a secco
expect-msgbox  L'opzione parete intonacata non può essere selezionata se lo spessore dei giunti è maggiore di 5 mm o i giunti non sono riempiti
expect Muratura.Check3.Value 0
expect Muratura.Combo2 Senza braccio di leva
expect Muratura.Text1.Visible False
expect Muratura.Text20.Enabled True
expect Muratura.Combo15.Visible False
choose Muratura.Combo4 Posa con malta
expect Muratura.Combo15.Visible True
# A joint thicker than 5 mm drops the plaster.
click Muratura.Check3
set Muratura.Text12 5.5
answer msgbox ok
leave Muratura.Text12
expect Muratura.Check3.Value 0
# Field checks: minimum edge distance and spacing, no edge, the wall against the unit.
set Muratura.Text85 40
answer msgbox ok
leave Muratura.Text85
expect-msgbox Valore distanza dal bordo c_1 minore del valore minimo (c_min = 50 mm: la casella ora contiene 50)
expect Muratura.Text85 50
# The right-hand edge c2 is named as its own box.
set Muratura.Text45 20
answer msgbox ok
leave Muratura.Text45
expect-msgbox Valore distanza dal bordo c_2 minore del valore minimo (c_min = 50 mm: la casella ora contiene 50)
expect Muratura.Text45 50
set Muratura.Text87 0
leave Muratura.Text87
expect Muratura.Text87 
set Muratura.Text50 40
answer msgbox ok
leave Muratura.Text50
expect-msgbox Valore interasse s_1 minore del valore minimo (s_min = 50 mm: la casella ora contiene 50)
expect Muratura.Text50 50
set Muratura.Text33 100
answer msgbox ok
leave Muratura.Text33
expect-msgbox Spessore supporto minore della dimensione del mattone (h_min = 120 mm: la casella ora contiene 120)
expect Muratura.Text33 120
set Muratura.Text3 0
leave Muratura.Text3
expect Muratura.Text3 
# The key filter: a value below 1 from an empty box, a comma as a point, a minus on a force only.
set Muratura.Text58 
key Muratura.Text58 0
key Muratura.Text58 ,
key Muratura.Text58 5
expect Muratura.Text58 0.5
set Muratura.Text55 
key Muratura.Text55 -
key Muratura.Text55 3
expect Muratura.Text55 -3
set Muratura.Text50 
key Muratura.Text50 -
key Muratura.Text50 a
key Muratura.Text50 1
expect Muratura.Text50 1
set Muratura.Text50 100
# A negative lever arm is refused: its sign cannot be typed, nor pasted, which names the box and
# its least value.
choose Muratura.Combo2 Fissaggio con strato non portante
answer msgbox ok
set Muratura.Text1 -5
expect-msgbox Il valore di e1 (-5) non può essere usato nel calcolo: deve essere maggiore di 0 mm.
expect Muratura.Text1 
leave Muratura.Text1
expect Muratura.Text1 
