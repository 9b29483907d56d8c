# The exponents of the interaction stand beside it only with a result: not at the start, not after
# a change of input, not after New.
include parts/rods_4xM16_it_en.fsi
expect Ancoraggi3.Label2.Visible False
expect Ancoraggi3.Label5.Visible False
set Ancoraggi1.Text55 12
expect Ancoraggi3.Label2.Visible False
# The changed design is discarded.
answer msgbox discard
click MDIForm1.Nuovo
expect Ancoraggi3.Label2.Visible False
expect Ancoraggi3.Label5.Visible False
