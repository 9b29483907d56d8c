# An export of the rod report in Italian that could not write the report whole stops, names the
# file at fault and writes nothing: report settings without the sheet password line, then a
# template whose fields cover more cells than a template may have. With the files mended, the
# report is written. The design is the pair of rods under torsion of the pry-out flow; every
# refusal of the settings and the template is told in the masonry program's flows, through the
# same export.
include ../../verification/scripts/parts/rods_rx720_c30_it_en.fsi
put RapportoBF.json ../../../common/report/refusals/field_copies.json
put rod_cells.json ../../../../designer/reports/rod_cells.json
put reports.ini ../../../common/report/refusals/reports_empty.ini
choose Ancoraggi1.Combo12 classe 8.8
choose Ancoraggi1.Combo1 20
choose Ancoraggi1.Combo11 2
choose Ancoraggi1.Combo2 Senza braccio di leva
include ../../verification/scripts/parts/torsion_pair_boxes.fsi
click Ancoraggi3.Command1
expect Ancoraggi3.Text3 1,25
answer msgbox ok
click Ancoraggi3.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
expect-msgbox-title Attenzione
expect-nofile rapporti/RapportoBF.xlsx
put reports.ini ../../../../common/report/reports.ini
answer msgbox ok
click Ancoraggi3.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoBF.json\ni campi coprono 100001 celle, contate una volta per ogni intervallo che le copre, più delle 100000 che un modello può avere
expect-nofile rapporti/RapportoBF.xlsx
put RapportoBF.json ../../../../designer/reports/templates/RapportoBF.json
click Ancoraggi3.Command2
expect-shell rapporti/RapportoBF.xlsx
