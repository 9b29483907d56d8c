# The four M24 rods of class 8.8 on a 300 x 300 plate of C20/25 under M1 = M2 = 35,71 kNm, in
# Italian under Italian regional settings: the rod near the compressed corner carries nothing, the
# far rod 175,64 kN against N_Rd,s = 282 / 1,5 = 188,00, 0,93. Worked in the section's own flow
# (compressione_senza_tirafondi_it_en.fs).
include ../../section/scripts/parts/rods_4xM24_it_en.fsi
include report_files.part
set Ancoraggi1.Text3 35.71
set Ancoraggi1.Text4 35.71
click Ancoraggi3.Command1
expect-started elaboratore
expect Ancoraggi3.Text42 0,93
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
