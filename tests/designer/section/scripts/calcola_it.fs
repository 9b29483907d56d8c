# Four M16 rods of class 4.6 on a 300 x 300 plate, N = 12 kN, M1 = -3 kNm, M2 = 5 kNm, in Italian
# under Italian regional settings: "Calcola" writes "1.in" as the solver reads it (tension in group A,
# mirrored), runs the solver in the program folder and the solver leaves its result.
# Line 12 holds the degree sign as one byte; the unit tests compare the file byte for byte.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 -3
set Ancoraggi1.Text4 5
expect Ancoraggi3.Command1 Calcola
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 
expect-beeps 0
expect-started elaboratore
expect-lines 1.in 53
expect-file 1.in 1 PROGRAMMA PRESSOFLESSIONE DEVIATA - FILE DI INPUT
expect-file 1.in 2  VERS.  2.1    TENACOR           01.01.07
expect-file 1.in 3    ********************************    
expect-file 1.in 4 N 
expect-file 1.in 5 -12000
expect-file 1.in 6 ex
expect-file 1.in 7 0.416666666666667
expect-file 1.in 8 ey
expect-file 1.in 9 0.25
expect-file 1.in 10 Numero di Vertici
expect-file 1.in 11 4
expect-file 1.in 13 1   .000   .000
expect-file 1.in 14 2   300.000   .000
expect-file 1.in 15 3   300.000   300.000
expect-file 1.in 16 4   .000   300.000
expect-file 1.in 17 5   .000   .000
expect-file 1.in 18 CLS
expect-file 1.in 19 6
expect-file 1.in 20 0.002
expect-file 1.in 21 17
expect-file 1.in 22 0.0035
expect-file 1.in 23 0.0
expect-file 1.in 24 0.0
expect-file 1.in 25 0.0
expect-file 1.in 26 ACCIAIO
expect-file 1.in 27 7
expect-file 1.in 28 0.0012
expect-file 1.in 29 200000
expect-file 1.in 30 0.11
expect-file 1.in 31 1470.58823529412
expect-file 1.in 32  0 
expect-file 1.in 33  0 
expect-file 1.in 34 FERRI
expect-file 1.in 35  4 
expect-file 1.in 36  X      Y    AREA
expect-file 1.in 37 75.000   75.000   157.000000
expect-file 1.in 38 225.000   75.000   157.000000
expect-file 1.in 39 75.000   225.000   157.000000
expect-file 1.in 40 225.000   225.000   157.000000
expect-file 1.in 41 FIBRA
expect-file 1.in 42  0 
expect-file 1.in 43  0 
expect-file 1.in 44  0 
expect-file 1.in 45  0 
expect-file 1.in 46  0 
expect-file 1.in 47 Tolleranza
expect-file 1.in 48 0.001
expect-file 1.in 49 nd
expect-file 1.in 50  100 
expect-file 1.in 51  2 
expect-file 1.in 52 -3000000
expect-file 1.in 53  0 
# One stress per anchor, then the closing word.
expect-lines cur.out 5
expect-file cur.out 5                     sigmas
expect Form1.Loaded False
expect vertici.Visible False
expect Acciaio.n_barre 4
