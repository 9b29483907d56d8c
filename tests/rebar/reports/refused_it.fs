# An export of the rebar report in Italian that could not write the report whole stops, names the
# file at fault and writes nothing: report settings with an empty sheet password, then a template
# whose sheet name a spreadsheet refuses. With the files mended, the report is written. The design
# is the joint of the serviceability example; every refusal of the settings and the template is
# told in the masonry program's flows, through the same export.
lang 3
put RapportoRebar.json ../../common/report/refusals/sheet_name_refused.json
put rebar_cells.json ../../../rebar/reports/rebar_cells.json
put reports.ini ../../common/report/refusals/reports_no_password.ini
include joint_it.part
answer msgbox ok
click Riprese1.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nLa riga password_fogli= non dà una password.
expect-msgbox-title Attenzione
expect-nofile rapporti/RapportoRebar.xlsx
put reports.ini ../../../common/report/reports.ini
answer msgbox ok
click Riprese1.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoRebar.json\nil nome del foglio "Dati/1" contiene "/", che un foglio elettronico non accetta nel nome di un foglio ([ ] : * ? / \)
expect-nofile rapporti/RapportoRebar.xlsx
put RapportoRebar.json ../../../rebar/reports/templates/RapportoRebar.json
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
