# A moment of a few newton-metres beside a real axial force, in Italian under Italian regional
# settings: N = 10 kN of compression with M2 = 0.003 kNm and pure bending of 0.003 kNm about axis 1
# in a second run. Both states are balanced and accepted without a message; the verification then
# finds the anchors of the first run in compression.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 -10
set Ancoraggi1.Text4 0.003
click Ancoraggi3.Command1
expect Ancoraggi1.Label35 Attenzione! Ancoranti in compressione
expect-started elaboratore
expect-lines cur.out 5
set Ancoraggi1.Text55 
set Ancoraggi1.Text4 
set Ancoraggi1.Text3 0.003
click Ancoraggi3.Command1
expect-started elaboratore
expect-lines cur.out 5
expect-file cur.out 5                     sigmas
