# An export of the bar report in English that could not write the report whole stops, names the
# file at fault and writes nothing: report settings missing, then a template with a text longer
# than a cell holds. With the files mended, the report is written. The design is the single bar of
# the bar report's flow; every refusal of the settings and the template is told in the masonry
# program's flows, through the same export.
put ReportPR.json ../../../common/report/refusals/text_too_long.json
put bar_cells.json ../../../../designer/reports/bar_cells.json
put rod_cells.json ../../../../designer/reports/rod_cells.json
include single_bar_en.part
answer msgbox ok
click Barre3.Command2
expect-msgbox The report settings cannot be read:\n{folder}/reports.ini\nThe file is not there: it gives the password that protects the sheets of the reports.
expect-msgbox-title Caution
expect-nofile rapporti/ReportPR.xlsx
put reports.ini ../../../../common/report/reports.ini
answer msgbox ok
click Barre3.Command2
expect-msgbox The report template cannot be used:\n{folder}/ReportPR.json\nsheet "Dati": the text of cell B3 has 32768 characters, more than the 32767 a cell holds
expect-nofile rapporti/ReportPR.xlsx
put ReportPR.json ../../../../designer/reports/templates/ReportPR.json
click Barre3.Command2
expect-shell rapporti/ReportPR.xlsx
