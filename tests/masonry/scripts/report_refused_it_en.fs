# An export in the run's language that could not write the report whole stops, names the file at
# fault and writes nothing: report settings missing, empty, without the sheet password or with an
# empty one, a template whose sheet name a spreadsheet refuses, one whose fields cover more cells
# than a template may have, one with a text longer than a cell holds.
# With the files mended, the report is written. One rod in tension is the design.
it: lang 3
en: lang 1
include report_refused.part
it: expect-msgbox Impossibile leggere le impostazioni dei rapporti:\n{folder}/reports.ini\nIl file non c'è: dà la password con cui si proteggono i fogli dei rapporti.
en: expect-msgbox The report settings cannot be read:\n{folder}/reports.ini\nThe file is not there: it gives the password that protects the sheets of the reports.
it: expect-msgbox-title Attenzione
en: expect-msgbox-title Caution
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_empty.ini
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
en: expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli=<password> is missing.
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_other_line.ini
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nManca la riga password_fogli=<password>.
en: expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli=<password> is missing.
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_no_password.ini
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Le impostazioni dei rapporti non danno la password dei fogli:\n{folder}/reports.ini\nLa riga password_fogli= non dà una password.
en: expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli= gives no password.
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../../common/report/reports.ini
it: put RapportoM.json ../../common/report/refusals/sheet_name_refused.json
en: put ReportB.json ../../common/report/refusals/sheet_name_refused.json
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\nil nome del foglio "Dati/1" contiene "/", che un foglio elettronico non accetta nel nome di un foglio ([ ] : * ? / \)
en: expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nthe sheet name "Dati/1" holds "/", which a spreadsheet does not take in a sheet name ([ ] : * ? / \)
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
it: put RapportoM.json ../../common/report/refusals/field_copies.json
en: put ReportB.json ../../common/report/refusals/field_copies.json
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\ni campi coprono 100001 celle, contate una volta per ogni intervallo che le copre, più delle 100000 che un modello può avere
en: expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nthe fields cover 100001 cells, counted once for each range that covers them, more than the 100000 a template may have
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
it: put RapportoM.json ../../common/report/refusals/text_too_long.json
en: put ReportB.json ../../common/report/refusals/text_too_long.json
answer msgbox ok
click Muratura.Command2
it: expect-msgbox Il modello del rapporto non è utilizzabile:\n{folder}/RapportoM.json\nfoglio "Dati": il testo della cella B3 ha 32768 caratteri, più dei 32767 che una cella contiene
en: expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nsheet "Dati": the text of cell B3 has 32768 characters, more than the 32767 a cell holds
it: expect-nofile rapporti/RapportoM.xlsx
en: expect-nofile rapporti/ReportB.xlsx
it: put RapportoM.json ../../../masonry/reports/templates/RapportoM.json
en: put ReportB.json ../../../masonry/reports/templates/ReportB.json
click Muratura.Command2
it: expect-shell rapporti/RapportoM.xlsx
en: expect-shell rapporti/ReportB.xlsx
