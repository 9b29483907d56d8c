# An export in English that could not write the report whole stops, names the file at fault and
# writes nothing: report settings missing, empty, without the sheet password or with an empty one,
# a template whose sheet name a spreadsheet refuses, one whose fields cover more cells than a
# template may have, one with a text longer than a cell holds.
# With the files mended, the report is written. One rod in tension is the design.
lang 1
include report_refused.part
expect-msgbox The report settings cannot be read:\n{folder}/reports.ini\nThe file is not there: it gives the password that protects the sheets of the reports.
expect-msgbox-title Caution
expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_empty.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli=<password> is missing.
expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_other_line.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli=<password> is missing.
expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../common/report/refusals/reports_no_password.ini
answer msgbox ok
click Muratura.Command2
expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli= gives no password.
expect-nofile rapporti/ReportB.xlsx
put reports.ini ../../../common/report/reports.ini
put ReportB.json ../../common/report/refusals/sheet_name_refused.json
answer msgbox ok
click Muratura.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nthe sheet name "Dati/1" holds "/", which a spreadsheet does not take in a sheet name ([ ] : * ? / \)
expect-nofile rapporti/ReportB.xlsx
put ReportB.json ../../common/report/refusals/field_copies.json
answer msgbox ok
click Muratura.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nthe fields cover 100001 cells, counted once for each range that covers them, more than the 100000 a template may have
expect-nofile rapporti/ReportB.xlsx
put ReportB.json ../../common/report/refusals/text_too_long.json
answer msgbox ok
click Muratura.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportB.json\nsheet "Dati": the text of cell B3 has 32768 characters, more than the 32767 a cell holds
expect-nofile rapporti/ReportB.xlsx
put ReportB.json ../../../masonry/reports/templates/ReportB.json
click Muratura.Command2
expect-shell rapporti/ReportB.xlsx
