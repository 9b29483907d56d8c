# An export in Italian that could not write the report whole stops, names the file at fault and
# writes nothing: report settings missing, empty, without the sheet password or with an empty one,
# a template whose sheet name a spreadsheet refuses, one whose fields cover more cells than a
# template may have, one with a text longer than a cell holds.
# With the files mended, the report is written. One rod in tension is the design.
lang 3
include report_refused.part
expect-msgbox Impossibile leggere le impostazioni dei rapporti:\n{folder}/reports.ini\nIl file non c'è: dà la password con cui si proteggono i fogli dei rapporti.
expect-msgbox-title Attenzione
expect-nofile rapporti/RapportoM.xlsx
put reports.ini ../../common/report/refusals/reports_empty.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
expect-nofile rapporti/RapportoM.xlsx
put reports.ini ../../common/report/refusals/reports_other_line.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
expect-nofile rapporti/RapportoM.xlsx
put reports.ini ../../common/report/refusals/reports_no_password.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nLa riga password_fogli= non dà una password.
expect-nofile rapporti/RapportoM.xlsx
put reports.ini ../../../common/report/reports.ini
put RapportoM.json ../../common/report/refusals/sheet_name_refused.json
answer msgbox ok
click Muratura.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\nil nome del foglio "Dati/1" contiene "/", che un foglio elettronico non accetta nel nome di un foglio ([ ] : * ? / \)
expect-nofile rapporti/RapportoM.xlsx
put RapportoM.json ../../common/report/refusals/field_copies.json
answer msgbox ok
click Muratura.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\ni campi coprono 100001 celle, contate una volta per ogni intervallo che le copre, più delle 100000 che un modello può avere
expect-nofile rapporti/RapportoM.xlsx
put RapportoM.json ../../common/report/refusals/text_too_long.json
answer msgbox ok
click Muratura.Command2
expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\nfoglio "Dati": il testo della cella B3 ha 32768 caratteri, più dei 32767 che una cella contiene
expect-nofile rapporti/RapportoM.xlsx
put RapportoM.json ../../../masonry/reports/templates/RapportoM.json
click Muratura.Command2
expect-shell rapporti/RapportoM.xlsx
