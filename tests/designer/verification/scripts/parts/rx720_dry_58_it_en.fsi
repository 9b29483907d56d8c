# The choices of the epoxy resin rod that a change of the seismic option empties, in the run's
# language: no edge reinforcement, a dry hole at 24°C/40°C, class 5.8.
it: choose Ancoraggi1.Combo8 Senza armatura di bordo
en: choose Ancoraggi1.Combo8 Without edge reinforcement
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
it: choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
en: choose Ancoraggi1.Combo10 Dry and wet concrete
it: choose Ancoraggi1.Combo12 classe 5.8
en: choose Ancoraggi1.Combo12 class 5.8
