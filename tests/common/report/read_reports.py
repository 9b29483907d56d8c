#!/usr/bin/env python3
"""Reads the sample reports back with openpyxl and compares what a spreadsheet program will show:
the written cells (texts and numbers with their formats), the template's own texts and formulas,
merged cells, column widths, protections, the selected sheet and the plan chart."""
import sys
import unittest
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parent))
from report_checks import (check_plan_chart, check_report_frame, check_verdicts,  # noqa: E402
                           decimals_of_the_other_notation, marked_red, numbers_stored_as_text)

SAMPLES = Path(sys.argv.pop(1))


def book(folder, name):
    return openpyxl.load_workbook(SAMPLES / folder / name)


class SmallTemplate(unittest.TestCase):
    def setUp(self):
        self.wb = book("small", "small_template.xlsx")
        self.ws = self.wb["Uno"]

    def test_sheets_in_order_with_the_first_selected(self):
        self.assertEqual(self.wb.sheetnames, ["Uno", "N+T"])
        self.assertEqual(self.wb.active.title, "Uno")

    def test_written_cells_and_template_content(self):
        ws = self.ws
        self.assertEqual(ws["B2"].value, 1234.5)
        self.assertEqual(ws["B2"].number_format, "#,##0.00")
        self.assertEqual(ws["C2"].value, "-")
        self.assertEqual(ws["C3"].value, "Sì")
        self.assertEqual(ws["C4"].value, "C20/25")
        self.assertEqual(ws["A6"].value, "Procedura semplificata: punto 5.2.2.6")
        self.assertEqual((ws["B10"].value, ws["C10"].value, ws["B11"].value), (2422.75, 1553.75, 5030.25))
        self.assertIsNone(ws["B12"].value)
        self.assertEqual(ws["A1"].value, "Prova di rapporto")
        self.assertEqual(ws["B3"].value, "=B2*2")
        self.assertEqual(ws["A4"].value, 7.25)
        self.assertEqual(ws["A4"].number_format, "0.00")
        self.assertTrue(ws["A1"].font.b)
        self.assertEqual(self.wb["N+T"]["C2"].value, "-")

    def test_layout(self):
        self.assertEqual({str(r) for r in self.ws.merged_cells.ranges}, {"A1:C1", "A6:C6"})
        self.assertAlmostEqual(self.ws.column_dimensions["A"].width, 30, delta=1)
        self.assertAlmostEqual(self.ws.row_dimensions[1].height, 24, delta=0.5)

    def test_sheets_protected_with_a_password_and_unlocked_cells_free(self):
        for ws in self.wb.worksheets:
            self.assertTrue(ws.protection.sheet, ws.title)
            self.assertTrue(ws.protection.password, ws.title)
        self.assertFalse(self.ws["D2"].protection.locked)
        self.assertTrue(self.ws["B2"].protection.locked)

    def test_plan_chart_with_reversed_y_axis(self):
        charts = self.ws._charts
        self.assertEqual(len(charts), 1)
        self.assertEqual(charts[0].tagname, "scatterChart")
        self.assertEqual(charts[0].y_axis.scaling.orientation, "maxMin")


TITLES = {"RapportoBF.xlsx": "Ancoranti con barre filettate - rapporto di calcolo",
          "ReportTR.xlsx": "Threaded-rod anchors - design report",
          "RapportoBA.xlsx": "Ancoraggi con barre ad aderenza migliorata - rapporto di calcolo",
          "ReportPR.xlsx": "Bonded-bar anchors - design report"}


class ReportCheck(unittest.TestCase):
    def check(self, folder, name, sheets, cells):
        wb = book(folder, name)
        italian = sheets[0] == "Dati"
        check_report_frame(self, SAMPLES / folder / name, italian, "Tenacor Design Software 3.0", TITLES[name])
        self.verdicts = check_verdicts(self, wb, italian, "B5")
        self.assertEqual(wb[sheets[0]]["B2"].value, "Tenacor Design Software 3.0")
        self.assertEqual(wb[sheets[0]]["B4"].value, "5 marzo 2024" if italian else "5 March 2024")
        self.assertEqual(wb.sheetnames, sheets)
        self.assertEqual(wb.active.title, sheets[0])
        for ws in wb.worksheets:
            self.assertTrue(ws.protection.sheet, ws.title)
        for (sheet, cell), value in cells.items():
            self.assertEqual(wb[sheet][cell].value, value, f"{folder} {sheet}!{cell}")
        charts = wb[sheets[0]]._charts
        self.assertEqual(len(charts), 1)
        # Each side with an edge and without, the anchors and the words held by their start, middle
        # and end.
        self.assertEqual(len(charts[0].series), 12)
        # The plan picture of 7453 x 5715 twips at one scale in both directions.
        check_plan_chart(self, wb[sheets[0]], "B116", "C116")
        self.assertEqual(wb[sheets[0]]["B116"].value, 7453)
        self.assertEqual(numbers_stored_as_text(wb), [])
        self.assertEqual(decimals_of_the_other_notation(wb, sheets[0] == "Dati"), [])
        return wb


class RodReport(ReportCheck):
    def test_ordinary_italian(self):
        wb = self.check("rod_ordinary_it", "RapportoBF.xlsx", ["Dati", "Trazione", "Taglio", "N+T"], {
            ("Dati", "B7"): "Necessaria verifica sismica", ("Dati", "D7"): "No", ("Dati", "D8"): "-",
            ("Dati", "D14"): "Sì", ("Dati", "D19"): 16, ("Dati", "I5"): "-", ("Dati", "I15"): 40.5,
            ("Dati", "B101"): 2422.75, ("Dati", "C104"): 4161, ("Dati", "B111"): None,
            ("Trazione", "D4"): 125.6, ("Trazione", "D9"): "-",
            ("Trazione", "A41"): "Procedura semplificata: punto 5.2.2.4 f)", ("Trazione", "D66"): None,
            ("Trazione", "F83"): "Verifica non necessaria", ("Trazione", "E13"): 1,
            ("Dati", "B3"): "non salvato", ("Dati", "D4"): "TR 029",
            ("Taglio", "A36"): "Taglio del gruppo", ("Taglio", "F33"): "-", ("Taglio", "H33"): 61.4,
            ("N+T", "C4"): 0.36, ("N+T", "D4"): 1.5, ("N+T", "C6"): "-"})
        self.assertEqual(wb["N+T"]["B4"].value, "βN^α + βV^α ≤ 1")
        self.assertEqual(wb["N+T"]["D4"].number_format, '"α = "General')
        self.assertEqual(wb["Trazione"]["D4"].number_format, "0.00")
        self.assertEqual(wb["Trazione"]["D24"].number_format, "#,##0.00")
        self.assertIn("B21:D21", {str(r) for r in wb["Dati"].merged_cells.ranges})
        # The limit beside the ratio, and the combined pull-out's failure marked on its ratio too.
        self.assertEqual(wb["Trazione"]["E13"].number_format, '"≤ "0')
        self.assertEqual(self.verdicts["Trazione!F62"], "not satisfied")
        self.assertTrue(marked_red(wb["Trazione"]["D62"]))
        self.assertFalse(marked_red(wb["Trazione"]["D40"]))

    def test_ordinary_english(self):
        self.check("rod_ordinary_en", "ReportTR.xlsx", ["Data", "Tension", "Shear", "N+V"], {
            ("Data", "B7"): "Required seismic verification", ("Data", "D14"): "Yes",
            ("Data", "B21"): "Without lever arm", ("Data", "D42"): 1.02,
            ("Tension", "A41"): "Simplified procedure: section 5.2.2.4 f)", ("Tension", "A63"): None,
            ("N+V", "C2"): 0.42})

    def test_seismic_shear_only(self):
        self.check("rod_seismic_en", "ReportTR.xlsx", ["Data", "Tension", "Shear", "N+V"], {
            ("Data", "D7"): "Yes", ("Data", "D8"): "C2", ("Data", "D9"): "No", ("Data", "D17"): "-",
            ("Data", "A25"): "The verification follows the provisions of ETAG001-Annex C",
            ("Tension", "D4"): "-", ("Tension", "A41"): None, ("Shear", "D12"): 42.5,
            ("Shear", "F33"): 21.25, ("Shear", "H33"): "-", ("Shear", "D45"): None,
            ("Shear", "F62"): "Verification is not required", ("Data", "D4"): "ETAG 001 Annex C, TR 045",
            ("Shear", "A63"): "Simplified procedure: section 5.2.3.4 i)", ("N+V", "C6"): "-"})


class BarReport(ReportCheck):
    def test_ordinary_italian_with_the_bar_layout_of_column_i(self):
        self.check("bar_ordinary_it", "RapportoBA.xlsx", ["Dati", "Trazione", "Taglio", "N+T"], {
            ("Dati", "F2"): "Numero di barre", ("Dati", "I2"): 4, ("Dati", "I3"): 125, ("Dati", "I4"): 250,
            ("Dati", "I5"): 100, ("Dati", "I6"): "-", ("Dati", "I7"): 0, ("Dati", "I8"): " ",
            ("Dati", "I9"): 150, ("Dati", "I14"): 40.5, ("Dati", "I17"): 10, ("Dati", "D20"): "B500(A o B)",
            ("Dati", "A25"): None, ("Dati", "B101"): 2422.75,
            ("Trazione", "D4"): 125.6, ("Trazione", "A41"): "Procedura semplificata: punto 5.2.2.4 f)",
            ("Taglio", "H33"): 61.4, ("N+T", "C4"): 0.36})

    def test_ordinary_english(self):
        self.check("bar_ordinary_en", "ReportPR.xlsx", ["Data", "Tension", "Shear", "N+V"], {
            ("Data", "F4"): "Member thickness h [mm]", ("Data", "I4"): 250, ("Data", "I14"): 40.5,
            # The steel that the list names in Italian in both languages, in English words.
            ("Data", "D20"): "B500(A or B)",
            ("Tension", "A41"): "Simplified procedure: section 5.2.2.4 f)", ("N+V", "C2"): 0.42})


if __name__ == "__main__":
    unittest.main()
