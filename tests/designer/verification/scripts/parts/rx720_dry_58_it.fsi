# The choices of the epoxy resin rod that a change of the seismic option empties, in Italian:
# no edge reinforcement, a dry hole at 24°C/40°C, class 5.8.
choose Ancoraggi1.Combo8 Senza armatura di bordo
choose Ancoraggi1.Combo5 Tenacor RX 720
choose Ancoraggi1.Combo9 24°C/40°C
choose Ancoraggi1.Combo10 Foro secco, umido o bagnato
choose Ancoraggi1.Combo12 classe 5.8
