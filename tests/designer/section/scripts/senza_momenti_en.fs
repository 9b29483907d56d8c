# No moment at all: "Calculate" needs no solver; no input file is written and an earlier result
# stays where it is.
include parts/rods_4xM16_it_en.fsi
set Ancoraggi1.Text55 12
set Ancoraggi1.Text3 0
set Ancoraggi1.Text4 0
put cur.out ../fixtures/quattro_barre_gruppo_A.in
click Ancoraggi3.Command1
expect-beeps 0
expect-nofile 1.in
expect-lines cur.out 53
expect Form1EN.Loaded False
