# An export of the bar report in English that could not write the report whole stops, names the
# file at fault and writes nothing: report settings missing, without the sheet password line or
# with an empty sheet password, a template whose sheet name a spreadsheet refuses, one whose fields
# cover more cells than a template may have, one with a text longer than a cell holds. With the
# files mended, the report is written. The design is the single bar of the bar report's flow.
include ../../bar_verification/scripts/parts/bars_rx720_en.fsi
put ReportPR.json ../../../../designer/reports/templates/ReportPR.json
put bar_cells.json ../../../../designer/reports/bar_cells.json
put rod_cells.json ../../../../designer/reports/rod_cells.json
choose Barre1.Combo4 C20/25
choose Barre1.Combo1 8
choose Barre1.Combo11 1
choose Barre1.Combo2 Without lever arm
include ../../bar_verification/scripts/parts/bar_8mm_boxes.fsi
click Barre3.Command1
expect Barre3.Text1 0.44
answer msgbox ok
click Barre3.Command2
expect-msgbox The report settings cannot be read:\n{folder}/reports.ini\nThe file is not there: it gives the password that protects the sheets of the reports.
expect-msgbox-title Caution
expect-nofile rapporti/ReportPR.xlsx
put reports.ini ../../../common/report/refusals/reports_other_line.ini
answer msgbox ok
click Barre3.Command2
expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli=<password> is missing.
expect-nofile rapporti/ReportPR.xlsx
put reports.ini ../../../common/report/refusals/reports_no_password.ini
answer msgbox ok
click Barre3.Command2
expect-msgbox The report settings give no sheet password:\n{folder}/reports.ini\nThe line password_fogli= gives no password.
expect-nofile rapporti/ReportPR.xlsx
put reports.ini ../../../../common/report/reports.ini
put ReportPR.json ../../../common/report/refusals/sheet_name_refused.json
answer msgbox ok
click Barre3.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportPR.json\nthe sheet name "Dati/1" holds "/", which a spreadsheet does not take in a sheet name ([ ] : * ? / \)
expect-nofile rapporti/ReportPR.xlsx
put ReportPR.json ../../../common/report/refusals/field_copies.json
answer msgbox ok
click Barre3.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportPR.json\nthe fields cover 100001 cells, counted once for each range that covers them, more than the 100000 a template may have
expect-nofile rapporti/ReportPR.xlsx
put ReportPR.json ../../../common/report/refusals/text_too_long.json
answer msgbox ok
click Barre3.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportPR.json\nsheet "Dati": the text of cell B3 has 32768 characters, more than the 32767 a cell holds
expect-nofile rapporti/ReportPR.xlsx
put ReportPR.json ../../../../designer/reports/templates/ReportPR.json
click Barre3.Command2
expect-shell rapporti/ReportPR.xlsx
