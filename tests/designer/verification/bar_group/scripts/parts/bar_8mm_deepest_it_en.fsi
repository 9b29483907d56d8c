# One 8 mm bar at its largest embedment depth, h_ef 96, in a member 200 thick, without lever arm
# (the lists of the run's language); product, concrete and loads to choose.
choose Barre1.Combo1 8
choose Barre1.Combo11 1
it: choose Barre1.Combo2 Senza braccio di leva
en: choose Barre1.Combo2 Without lever arm
set Barre1.Text10 96
leave Barre1.Text10
set Barre1.Text33 200
leave Barre1.Text33
