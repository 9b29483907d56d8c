# An export of the rebar report in Italian that could not write the report whole stops, names the
# file at fault and writes nothing: report settings missing, empty or with an empty sheet password,
# a template whose sheet name a spreadsheet refuses, one whose fields cover more cells than a
# template may have, one with a text longer than a cell holds. With the files mended, the report
# is written. The design is the joint of the serviceability example.
lang 3
put RapportoRebar.json ../../../rebar/reports/templates/RapportoRebar.json
put rebar_cells.json ../../../rebar/reports/rebar_cells.json
put joint.RebarITATernu ../fixtures/joint_it.RebarITATernu
start
answer open joint.RebarITATernu
click MDIForm1.Apri
click Riprese1.Command1
expect Risultatisup.Text59 218,04
answer msgbox ok
click Riprese1.Command2
expect-msgbox Impossibile leggere le impostazioni dei rapporti:\n{folder}/reports.ini\nIl file non c'è: dà la password con cui si proteggono i fogli dei rapporti.
expect-msgbox-title Attenzione
expect-nofile rapporti/RapportoRebar.xlsx
put reports.ini ../../common/report/refusals/reports_empty.ini
answer msgbox ok
click Riprese1.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
expect-nofile rapporti/RapportoRebar.xlsx
put reports.ini ../../common/report/refusals/reports_no_password.ini
answer msgbox ok
click Riprese1.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nLa riga password_fogli= non dà una password.
expect-nofile rapporti/RapportoRebar.xlsx
put reports.ini ../../../common/report/reports.ini
put RapportoRebar.json ../../common/report/refusals/sheet_name_refused.json
answer msgbox ok
click Riprese1.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoRebar.json\nil nome del foglio "Dati/1" contiene "/", che un foglio elettronico non accetta nel nome di un foglio ([ ] : * ? / \)
expect-nofile rapporti/RapportoRebar.xlsx
put RapportoRebar.json ../../common/report/refusals/field_copies.json
answer msgbox ok
click Riprese1.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoRebar.json\ni campi coprono 100001 celle, contate una volta per ogni intervallo che le copre, più delle 100000 che un modello può avere
expect-nofile rapporti/RapportoRebar.xlsx
put RapportoRebar.json ../../common/report/refusals/text_too_long.json
answer msgbox ok
click Riprese1.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoRebar.json\nfoglio "Dati": il testo della cella B3 ha 32768 caratteri, più dei 32767 che una cella contiene
expect-nofile rapporti/RapportoRebar.xlsx
put RapportoRebar.json ../../../rebar/reports/templates/RapportoRebar.json
click Riprese1.Command2
expect-shell rapporti/RapportoRebar.xlsx
