#!/usr/bin/env python3
"""Reads back with openpyxl the rebar-connection reports that the report scripts wrote through the
windows, and compares the cells with the designs' own inputs and hand-checked results: the data
sheet, both results sheets, the cells left as the template has them, protection and sheet order."""
import sys
import unittest
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[2] / "common" / "report"))
from report_checks import (check_report_frame, check_verdicts, decimals_of_the_other_notation,  # noqa: E402
                           numbers_stored_as_text)

SAMPLES = Path(sys.argv.pop(1))
ITALIAN = ["Dati", "Risultati armatura superiore", "Risultati armatura inferiore"]
ENGLISH = ["Data", "Top reinforcement results", "Bottom reinforcement results"]


TITLES = {True: "Riprese di getto con barre post-installate - rapporto di calcolo",
          False: "Post-installed rebar connections - design report"}
PROGRAM = "Tenacor Design Software - Rebar 3.0"


def book(script, name):
    path = SAMPLES / script / "rapporti" / name
    wb = openpyxl.load_workbook(path)
    wb.report_path = path
    return wb


class RebarReport(unittest.TestCase):
    def check(self, wb, sheets, cells):
        italian = sheets == ITALIAN
        check_report_frame(self, wb.report_path, italian, PROGRAM, TITLES[italian])
        self.verdicts = check_verdicts(self, wb, italian, "B6")
        data = wb[sheets[0]]
        self.assertEqual(data["B2"].value, PROGRAM)
        self.assertEqual(data["B4"].value, "5 marzo 2024" if italian else "5 March 2024")
        self.assertEqual(data["B5"].value, "EN 1992-1-1, TR 023")
        self.assertEqual(wb.sheetnames, sheets)
        self.assertEqual(wb.active.title, sheets[0])
        for ws in wb.worksheets:
            self.assertTrue(ws.protection.sheet, ws.title)
            self.assertTrue(ws.protection.password, ws.title)
        for (sheet, cell), value in cells.items():
            self.assertEqual(wb[sheet][cell].value, value, f"{sheet}!{cell}")
        self.assertEqual(numbers_stored_as_text(wb), [])
        self.assertEqual(decimals_of_the_other_notation(wb, sheets == ITALIAN), [])

    def test_serviceability_per_metre_in_italian(self):
        wb = book("joint_per_metre_it", "RapportoRebar.xlsx")
        data, top, bottom = ITALIAN
        self.check(wb, ITALIAN, {
            (data, "G8"): "Connessione trave solaio", (data, "B11"): "Stato limite di esercizio",
            (data, "D12"): "Carico per metro", (data, "D13"): "[kN/m]", (data, "D14"): "[kN/m]",
            (data, "D15"): "[kNm/m]", (data, "E13"): "-", (data, "E15"): 50, (data, "E16"): 22,
            (data, "E17"): "-", (data, "B18"): "Prodotto a presa normale", (data, "E19"): "Tenacor RX 720",
            (data, "E20"): "Rotopercussione", (data, "E21"): "Sì", (data, "E22"): "C25/30",
            # The width per metre: 1000, not the "1.000" the locked box shows.
            (data, "E23"): 1000, (data, "E24"): 300, (data, "E25"): 12, (data, "E26"): 200, (data, "E27"): 30,
            (data, "E28"): "Buona", (data, "E29"): 1, (data, "E30"): 1, (data, "E34"): "Buona",
            (data, "E37"): 0,
            # Certification: f_yk, gamma_s, f_bd of C25/30, l_b,min, l_0,min = max(15 x 12, 200), l_max.
            (data, "K10"): 500, (data, "K11"): 1.15, (data, "K12"): 2.7, (data, "K13"): 170,
            (data, "K14"): 200, (data, "K15"): 1200, (data, "K18"): 200,
            (data, "K20"): 1000, (data, "K21"): 300, (data, "K22"): "Superiore", (data, "K23"): "B 500 B",
            (data, "K24"): "Buona", (data, "K25"): 12, (data, "K26"): 200, (data, "K27"): 45,
            (data, "K28"): 1, (data, "K29"): 1, (data, "K30"): "Buona", (data, "K36"): 0,
            # Type 1 laps with the existing bars: no l_b,min, alpha_4, l_bd, d* or a_l.
            # The bar axes half a diameter inside the covers: new at 45 + 6, existing at 30 + 6.
            (top, "D3"): 218.04, (top, "D4"): 501.49, (top, "D5"): 565.49, (top, "D6"): 385.58,
            (top, "C7"): "Buona", (top, "D8"): 2.7, (top, "D10"): "-", (top, "D16"): "-", (top, "D19"): "-",
            (top, "D21"): 15, (top, "D23"): "-", (top, "I3"): 205.32, (top, "I5"): 363.08, (top, "H6"): "Buona",
            (top, "I17"): "-", (top, "I18"): 502, (top, "I21"): 5, (top, "I16"): None,
            (bottom, "D3"): -6.07, (bottom, "D4"): 13.96, (bottom, "D6"): 10.73, (bottom, "I3"): -20.14,
            (bottom, "I5"): 35.62, (bottom, "I21"): 5, (bottom, "D10"): "-",
            # The file the flow opened; each layer's depth against l_max 1200 and its cover of 45
            # against the least that drilling with an aid asks of it, 30 + 0,02 l_v (TR 023): 30 +
            # 0,02 x 502 = 40,04 on top, 30 + 0,02 x 230 = 34,60 below.
            (data, "B3"): "joint.RebarITATernu", (data, "B6"): "verificato",
            (top, "I26"): 502, (top, "J26"): 1200, (top, "K26"): "verificato",
            (top, "I27"): 45, (top, "J27"): 40.04, (top, "K27"): "verificato",
            (bottom, "I26"): 230, (bottom, "J26"): 1200, (bottom, "I27"): 45, (bottom, "J27"): 34.6,
            (bottom, "K27"): "verificato"})
        self.assertEqual(wb[top]["J26"].number_format, '"≤ "0')
        self.assertEqual(wb[top]["J27"].number_format, '"≥ "0.00')
        self.assertEqual(wb[top]["D3"].number_format, "0.00")
        # The template's own captions stay.
        self.assertEqual(wb[data]["G7"].value, "Tipo di applicazione")
        self.assertEqual(wb[top]["F16"].value, "Risultati")
        # N_tot,Rd is the bond resistance of the bars, and says so on both sheets.
        for sheet in (top, bottom):
            self.assertEqual(wb[sheet]["F22"].value, "Resistenza di aderenza totale")
            # Per metre the forces, areas and the resin volume are per metre, as the loads; the bond
            # resistance of one bar is not.
            self.assertEqual([wb[sheet][c].value for c in ("C3", "C4", "C5", "H3", "H4", "H20", "H22", "H23")],
                             ["kN/m", "mm²/m", "mm²/m", "kN/m", "mm²/m", "kN", "kN/m", "ml/m"], sheet)

    def test_bars_of_a_metre_as_the_window_shows_them(self):
        wb = book("joint_per_metre_it", "RapportoRebar (3).xlsx")
        data, top, bottom = ITALIAN
        # 1000 / 300 = 3,33 bars a layer, with the two decimals of the window; 5,00 for 1000 / 200.
        self.check(wb, ITALIAN, {(top, "I21"): 3.33, (bottom, "I21"): 3.33, (top, "D5"): 376.99,
                                 (top, "D3"): 128.47})
        self.assertEqual(wb[top]["I21"].number_format, "0.00")
        per_metre = book("joint_per_metre_it", "RapportoRebar.xlsx")
        self.assertEqual(per_metre[top]["I21"].number_format, "0.00")
        # Over a real width the whole count of that width.
        per_section = book("joint_per_section_en", "ReportRebar.xlsx")
        self.assertEqual(per_section[ENGLISH[1]]["I21"].value, 4)
        self.assertEqual(per_section[ENGLISH[1]]["I21"].number_format, "0")

    def test_second_export_is_the_same_workbook(self):
        first = book("joint_per_metre_it", "RapportoRebar.xlsx")
        second = book("joint_per_metre_it", "RapportoRebar (2).xlsx")
        for ws in first.worksheets:
            for row in ws.iter_rows():
                for cell in row:
                    self.assertEqual(second[ws.title][cell.coordinate].value, cell.value, cell.coordinate)

    def test_typed_decimals_and_a_resin_volume_of_thousands_in_italian(self):
        wb = book("resin_volume_it", "RapportoRebar.xlsx")
        data, top, bottom = ITALIAN
        # M_Ed and the cover as typed, 80,5; seven bars of 25 mm with l_v 405 in holes of 32 mm:
        # 7 x 1,2 x (32² - 25²) x pi x 405 / 4000 = 1066,1 ml, one thousand sixty-six, not 1,066.
        self.check(wb, ITALIAN, {(data, "E15"): 80.5, (data, "K27"): 80.5, (data, "K25"): 25, (data, "K26"): 130,
                                 (top, "D12"): 32, (top, "I18"): 405, (top, "I21"): 7, (top, "I23"): 1066})
        self.assertEqual(wb[top]["I23"].number_format, "#,##0")
        self.assertEqual(wb[data]["E15"].number_format, "0.0")

    def test_hooked_existing_bars_in_italian(self):
        # alpha_1 of the existing bars, chosen "0.7" from its list for both layers: a number of one
        # decimal, which an Italian reader sees as 0,7.
        wb = book("hooked_existing_bars_it", "RapportoRebar.xlsx")
        data = ITALIAN[0]
        self.check(wb, ITALIAN, {(data, "E29"): 0.7, (data, "E35"): 0.7})
        self.assertEqual(wb[data]["E29"].number_format, "0.0")

    def test_alpha_4_of_bars_in_compression_in_italian(self):
        # alpha_4 of the new bars, "0.7" from its list for both layers: l_bd = 1.080,20 x 0,70 =
        # 756,14 on the top results sheet.
        wb = book("compression_alpha4_it", "RapportoRebar.xlsx")
        data, top, bottom = ITALIAN
        self.check(wb, ITALIAN, {(data, "K29"): 0.7, (data, "K35"): 0.7, (top, "D16"): 0.7, (top, "D19"): 756.14})
        self.assertEqual(wb[data]["K29"].number_format, "0.0")
        # At the ultimate limit state in C20/25 the window marks with "*" the l_b,min of the bars of
        # good bond, the bottom ones here (the top bars' bond is poor); the report carries the mark
        # and says what it means. An anchorage has no l_0,min to mark.
        self.assertEqual([wb[top]["E10"].value, wb[top]["E11"].value, wb[top]["A25"].value], [None] * 3)
        self.assertEqual([wb[bottom]["E10"].value, wb[bottom]["E11"].value, wb[bottom]["A25"].value],
                         ["*", None, "* governa la lunghezza minima del certificato"])

    def test_serviceability_per_section_in_english(self):
        wb = book("joint_per_section_en", "ReportRebar.xlsx")
        data, top, bottom = ENGLISH
        self.check(wb, ENGLISH, {
            (data, "G8"): "Overlap joint for rebar connections of slabs and beams",
            (data, "B11"): "Serviceability limit state", (data, "D12"): "Load per section",
            (data, "D13"): "[kN]", (data, "D14"): "[kN]", (data, "D15"): "[kNm]", (data, "E15"): 30,
            (data, "E17"): "-", (data, "B18"): "Product normal setting", (data, "E20"): "Rotopercussion",
            (data, "E21"): "No", (data, "E23"): 900, (data, "E28"): "Good",
            # l_0,min = max(15 x 12, 200) on top and max(15 x 10, 200) below.
            (data, "K14"): 200, (data, "K18"): 200,
            (data, "K20"): 800, (data, "K22"): "Bottom", (data, "K24"): "Good", (data, "K30"): "Poor",
            (data, "K27"): 60, (data, "K31"): 10, (data, "K33"): 60, (top, "C7"): "Good", (bottom, "C7"): "Poor",
            (top, "F22"): "Total bond resistance", (bottom, "F22"): "Total bond resistance",
            # Drilled without an aid, the least cover is 30 + 0.06 l_v (TR 023): 30 + 0.06 x 386.54
            # = 53.19 on top, 30 + 0.06 x 230 = 43.80 below, both under the 60 typed.
            (data, "B3"): "not saved", (data, "B6"): "satisfied",
            (top, "I26"): 386.54, (top, "J26"): 1200, (top, "K26"): "satisfied",
            (top, "I27"): 60, (top, "J27"): 53.19, (top, "K27"): "satisfied",
            (bottom, "I26"): 230, (bottom, "J26"): 1000, (bottom, "J27"): 43.8, (bottom, "K27"): "satisfied"})
        # Per section the units are the section's.
        for sheet in (top, bottom):
            self.assertEqual([wb[sheet][c].value for c in ("C3", "C4", "C5", "H3", "H4", "H20", "H22", "H23")],
                             ["kN", "mm²", "mm²", "kN", "mm²", "kN", "kN", "ml"], sheet)

    def test_end_anchorage_at_the_ultimate_limit_state_in_english(self):
        wb = book("anchorage_uls_en", "ReportRebar.xlsx")
        data, top, bottom = ENGLISH
        cells = {
            (data, "G8"): "End anchoring of slabs or beams, designed as simply supported",
            (data, "B11"): "Ultimate limit state", (data, "D12"): "-",
            # Not written at the ultimate limit state: the template's blank stays.
            (data, "D13"): None, (data, "D14"): None, (data, "D15"): None,
            (data, "B18"): "Product rapid setting", (data, "E19"): "Tenacor ZR LS", (data, "E22"): "C35/45",
            # The typed width, although the load-per-metre option keeps its value.
            (data, "E23"): 400, (data, "E24"): 500,
            (data, "K23"): "B 500 A", (data, "K25"): 16, (data, "K31"): 14, (data, "K29"): 0.7,
            (data, "K36"): 0.5,
            # l_0,min = max(15 x 16, 200) = 240 on top, max(15 x 14, 200) = 210 below.
            (data, "K14"): 240, (data, "K18"): 210, (data, "K27"): 60, (data, "K33"): 60}
        for cell in ["E13", "E14", "E15", "E16", "E17"] + [f"E{r}" for r in range(25, 38)]:
            cells[(data, cell)] = "-"
        # No laps, no forces at the ultimate limit state, the existing bars locked.
        for sheet in (top, bottom):
            for cell in ["D3", "D4", "D5", "D11", "D18", "D20", "D21", "D22", "H6"] + [f"I{r}" for r in range(3, 16)
                                                                                  if r != 6]:
                cells[(sheet, cell)] = "-"
        self.check(wb, ENGLISH, cells)
        self.assertIsInstance(wb[top]["D6"].value, float)


if __name__ == "__main__":
    unittest.main()
