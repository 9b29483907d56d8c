# Four rods in the solid brick next to one edge, c2 100, with 10 mm joints and the vertical joints
# at d_min 50, nearer than the edge: exported in English, the row of the edge distance holds 50 and
# names d_min.
lang 1
include report_files.part
start
choose Muratura.Combo4 Filled with mortar
include ../scripts/edge_distance_named.part
expect Ancoraggi22.symbolText77 dmin
click Muratura.Command2
expect-shell rapporti/ReportB.xlsx
