# One rod in "Porotherm 25 P+W" with 0.8 kN up the wall towards an upper edge at c3 120, the lower
# edge confined: exported in English, the edge block is headed with c3, the edge that governs, and
# the data sheet tells the confinement of every edge.
lang 1
include report_files.part
start
choose Muratura.Combo13 ''Porotherm 25 P+W''
choose Muratura.Combo14 Confined
include ../scripts/edge_top_bottom.part
expect Ancoraggi33.Label46 Edge c3
click Muratura.Command2
expect-shell rapporti/ReportB.xlsx
