#!/usr/bin/env python3
"""Reads back with openpyxl the masonry reports that the report scripts wrote through the windows,
and compares the cells with the designs' own inputs and hand-checked results: the data sheet with
the plan, the tension, shear and combined sheets in both of their forms, protection, sheet order
and the plan chart."""
import sys
import unittest
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[2] / "common" / "report"))
from report_checks import (check_plan_chart, check_plan_drawing, check_report_frame, check_verdicts,  # noqa: E402
                           decimals_of_the_other_notation, marked_red, numbers_stored_as_text)

SAMPLES = Path(sys.argv.pop(1))
ITALIAN = ["Dati", "Trazione", "Taglio", "N+T"]
ENGLISH = ["Data", "Tension", "Shear", "N+V"]
TENSION_CELLS = [f"D{r}" for r in [*range(4, 9), *range(12, 18), *range(23, 30), *range(33, 42)]]
SHEAR_EDGE = [f"D{r}" for r in range(23, 35)]
SHEAR_PUSH = [f"D{r}" for r in range(38, 46)]
SHEAR_CELLS = [f"D{r}" for r in [*range(4, 9), *range(12, 19)]] + SHEAR_EDGE + SHEAR_PUSH

# Four rods d 8 class 5.8 in solid brick, s1 100, s2 200, d_min 50, N_Sd 20 kN and M_1,Sd 1 kNm:
# N = 20 / 4 + 1000 / (2 x 200) = 7.5 kN on the top rods; N_Rk,s 18 kN / 1.5 = 12 kN; 7.5 / 12 =
# 0.625 shown as 0.63; A_o 288 cm², A_v 72 cm², f_vk0 0.2 MPa, sigma_d as typed ("0"). s1 100 is
# below l_b 240: the two top rods stand in one unit and pull it out together, 7.5 + 7.5 = 15 kN
# against N_Rd,pb = (2 x 28800 x 0.1 + 7200 x 0.2) / 1000 / 2.5 = 2.88 kN: 5.21.
TENSION = {"D4": 18, "D5": 1.5, "D6": 12, "D7": 7.5, "D8": 0.63, "D16": 7.5, "D33": 288, "D34": 72,
           "D35": 0.2, "D36": 0, "D40": 15, "D41": 5.21}
# The data sheet of that design, the same in both languages but the unit's name in C7.
DATA = {"D8": 73, "D9": 1700, "D11": 120, "D12": 240, "D13": 60, "C14": "No",
        "D17": 5, "C18": "Tenacor GM Brick", "D19": "24/40 °C", "D20": 8, "D23": "-", "I2": 4, "I3": 80,
        "I4": 120, "I5": 100, "I6": 200, "I7": "-", "I8": "-", "I9": "-", "I10": "-", "H11": "No",
        "H12": "No", "H13": "No", "H14": "No", "I15": 50, "I17": 20, "I18": "-", "I19": "-", "I24": 1,
        "I25": "-", "I26": "-", "I27": 0, "D29": 50, "D30": 50, "D31": 19, "D32": 10, "D33": 160, "D34": 80, "D35": 160, "D36": 160,
        # Plan: k = (5715 - 500) / 400 twips per mm, rod 1 at (7453 - 100 k) / 2, rod 2 100 mm on.
        "B108": 3074.625, "B109": 4378.375, "B110": 3074.625, "B111": 4378.375,
        # No anchors 5 to 8 in masonry: nothing to plot.
        "B112": None, "C112": None, "B115": None, "C115": None}


TITLES = {"RapportoM.xlsx": "Ancoranti in muratura - rapporto di calcolo",
          "ReportB.xlsx": "Anchors in masonry - design report"}
PROGRAM = "Tenacor Design Software - Muratura 3.0"
SATISFIED, FAILS = "satisfied", "not satisfied"


def book(script, name):
    path = SAMPLES / script / "rapporti" / name
    wb = openpyxl.load_workbook(path)
    wb.report_path = path
    return wb


def loads_table(ws):
    """The loads table of the first sheet, anchors 1 to 4: tension, shear, whether in tension."""
    return [[ws[f"{column}{row}"].value for column in "GHI"] for row in range(30, 34)]


class MasonryReport(unittest.TestCase):
    def check(self, wb, sheets, cells, verdicts=None):
        italian = sheets == ITALIAN
        check_report_frame(self, wb.report_path, italian, PROGRAM, TITLES[wb.report_path.name])
        found = check_verdicts(self, wb, italian, "B5")
        for (sheet, cell), verdict in (verdicts or {}).items():
            self.assertEqual(found.get(f"{sheet}!{cell}"), verdict, f"{sheet}!{cell}")
        data = wb[sheets[0]]
        self.assertEqual(data["B2"].value, PROGRAM)
        self.assertEqual(data["B3"].value, getattr(wb, "project_file", "non salvato" if italian else "not saved"))
        self.assertEqual(data["B4"].value, "5 marzo 2024" if italian else "5 March 2024")
        self.assertEqual(data["D4"].value, "ETAG 029 Annex C")
        self.assertEqual(wb.sheetnames, sheets)
        self.assertEqual(wb.active.title, sheets[0])
        for ws in wb.worksheets:
            self.assertTrue(ws.protection.sheet, ws.title)
            self.assertTrue(ws.protection.password, ws.title)
        for (sheet, cell), value in cells.items():
            self.assertEqual(wb[sheet][cell].value, value, f"{sheet}!{cell}")
        # The plan at one scale over the results window's picture; every number a number.
        check_plan_chart(self, wb[sheets[0]], "B117", "C117")
        self.assertEqual(numbers_stored_as_text(wb), [])
        self.assertEqual(decimals_of_the_other_notation(wb, sheets == ITALIAN), [])

    def test_tension_only_in_italian(self):
        wb = book("tension_only_it", "RapportoM.xlsx")
        # The file the design was saved to before the export.
        wb.project_file = "muro.MurTernu"
        data, tension, shear, combined = ITALIAN
        cells = {(data, c): v for c, v in DATA.items()}
        cells.update({(data, "C7"): "''Mattone pieno''", (data, "C10"): "Tessitura a cortina",
                      (data, "C15"): "Posa con malta",
                      (data, "C16"): "da M5 a M9", (data, "C21"): "Classe 5.8",
                      (data, "B22"): "Senza braccio di leva"})
        cells.update({(tension, c): v for c, v in TENSION.items()})
        # No shear: every cell of the shear and combined sheets "-".
        cells.update({(shear, c): "-" for c in SHEAR_CELLS})
        cells.update({(combined, c): "-" for c in ["C2", "C3", "C4", "C5", "C6", "D4"]})
        cells.update({(tension, "E8"): 1, (shear, "F8"): "-"})
        # The steel's 0,63 within its 1, the pull-out of the brick's 5,21 beyond it.
        self.check(wb, ITALIAN, cells, {(tension, "F8"): SATISFIED, (tension, "F41"): FAILS})
        self.assertTrue(marked_red(wb[tension]["D41"]))
        self.assertFalse(marked_red(wb[tension]["D8"]))
        self.assertEqual(wb[tension]["D4"].number_format, "0.00")
        # Cells that no report writes keep the template's content.
        self.assertEqual(wb[data]["B101"].value, "x")
        # N 20 and M1 1 kNm over rows 200 apart: 20 / 4 +- 1 / (2 x 0,2) = 7,5 on each rod of the top
        # row, 2,5 on each of the other, all four in tension; no shear.
        self.assertEqual(wb[data]["F28"].value, "Sollecitazioni degli ancoranti")
        self.assertEqual(wb[data]["I29"].value, "In trazione")
        self.assertEqual(loads_table(wb[data]), [[7.5, 0, "Sì"], [7.5, 0, "Sì"], [2.5, 0, "Sì"], [2.5, 0, "Sì"]])
        # f_b and rho_m are the least values of the unit: printed "≥ 73" and "≥ 1700".
        for cell in ["D8", "D9"]:
            self.assertEqual(wb[data][cell].number_format, '"≥ "General', cell)
        self.assertIsNone(wb[data]["I16"].value)
        self.assertIsNone(wb[tension]["D9"].value)

    def test_tension_and_shear_in_english(self):
        wb = book("tension_shear_en", "ReportB.xlsx")
        data, tension, shear, combined = ENGLISH
        cells = {(data, c): v for c, v in DATA.items()}
        cells.update({(data, "C7"): "''Solid brick''", (data, "C10"): "Stretcher Position",
                      (data, "C15"): "Filled with mortar",
                      (data, "C16"): "From M5 to M9", (data, "C21"): "Class 5.8",
                      (data, "B22"): "Without lever arm", (data, "I20"): 2})
        cells.update({(tension, c): v for c, v in TENSION.items()})
        # V_Rk,s 9 kN / 1.25 = 7.2 kN; 2 kN over four rods, 0.5 / 7.2 = 0.069 shown as 0.07. The two
        # rods of a row push one unit out: 0.5 + 0.5 = 1 kN against 2 x 28800 x 0.1 / 1000 / 2.5 =
        # 2.304, shown 2.30: 0.43.
        cells.update({(shear, "D4"): 9, (shear, "D5"): 1.25, (shear, "D6"): 7.2, (shear, "D7"): 0.5,
                      (shear, "D8"): 0.07, (shear, "D15"): 2.5, (shear, "D42"): 2.5, (shear, "D40"): 0,
                      (shear, "D43"): 2.3, (shear, "D44"): 1, (shear, "D45"): 0.43})
        # No edges: the brick edge needs no check, which says so, and its heading names none.
        cells.update({(shear, c): None for c in SHEAR_EDGE})
        cells.update({(shear, "F34"): "Verification is not required", (shear, "E34"): None})
        cells.update({(shear, "A22"): "Edge failure"})
        # s2 200 is at or beyond s_cr,N = s_cr,V = 160: the two rows act apart (alpha_g 2) and the
        # brick checks take the loads of all four rods. The top row carries 15 of the 20 kN of
        # tension: alpha_g,N = min(2, 20 / 15 = 1.333) = 1.33, N_Rd,b = 1.5 x 1 x 1.33 / 2.5 = 0.798,
        # rounded down 0.79; the breakout governs the tension, 20 / 0.79 = 25.316 (pull-out 7.5 / 0.6
        # = 12.5). Both rows carry 1 kN of shear: alpha_g,V stays 2, local brick failure 4 x 0.5 = 2
        # against 1.2: 1.667. The sum of the unrounded ratios 26.983 (the shown ones add up to 26.99).
        cells.update({(tension, "D15"): 0.6, (tension, "D17"): 12.5, (tension, "D25"): 1.33,
                      (tension, "D27"): 0.79, (tension, "D28"): 20, (tension, "D29"): 25.32,
                      (shear, "D14"): 2, (shear, "D16"): 1.2, (shear, "D17"): 2,
                      (shear, "D18"): 1.67, (combined, "C2"): 25.32, (combined, "C3"): 1.67, (combined, "C4"): 26.98,
                      (combined, "C6"): "Yes"})
        # The solid brick's combined check against 1.2, printed beside the sum.
        cells.update({(combined, "B5"): "lim", (combined, "C5"): 1.2})
        # The pushing out of one brick takes half the bed joint, A_o / 2 = 144 cm², and says so.
        cells.update({(shear, "A38"): "Half the area Ao", (shear, "B38"): "Ao/2", (shear, "D38"): 144})
        # Steel 0.63 and 0.07, pushing out 0.43 within 1; pull-out 12.5, breakout 25.32, pull-out of
        # the brick 5.21 and the local brick 1.67 beyond it, and the sum 26.98 beyond its 1.2.
        self.check(wb, ENGLISH, cells, {
            (tension, "F8"): SATISFIED, (tension, "F17"): FAILS, (tension, "F29"): FAILS, (tension, "F41"): FAILS,
            (shear, "F8"): SATISFIED, (shear, "F18"): FAILS, (shear, "F45"): SATISFIED, (combined, "D4"): FAILS})
        self.assertEqual(wb[combined]["C5"].number_format, "0.0")
        # The loads window's table: 7.5, 7.5, 2.5, 2.5 kN of tension and 2 / 4 = 0.5 kN of shear each.
        self.assertEqual(wb[data]["F28"].value, "Loads of the anchors")
        self.assertEqual(loads_table(wb[data]), [[7.5, 0.5, "Yes"], [7.5, 0.5, "Yes"], [2.5, 0.5, "Yes"],
                                                 [2.5, 0.5, "Yes"]])
        for cell in SHEAR_PUSH:
            self.assertIsInstance(wb[shear][cell].value, (int, float), cell)

    def test_used_up_bending_resistance_in_italian(self):
        wb = book("used_up_bending_it", "RapportoM.xlsx")
        data, tension, shear, combined = ITALIAN
        # 12 kN on each rod against N_Rd,s 12: no bending resistance for the lever arm, V_Rd,s 0 and
        # the steel shear without bound; the breakout 48 / 1.2 = 40 governs the tension.
        cells = {(data, "B22"): "Fissaggio con strato non portante", (data, "D23"): 10,
                 (tension, "D6"): 12, (tension, "D7"): 12, (tension, "D8"): 1, (tension, "D29"): 40,
                 (shear, "D4"): 0, (shear, "D6"): 0, (shear, "D7"): 0.25, (shear, "D8"): "> 99",
                 (combined, "C2"): 40, (combined, "C3"): "> 99", (combined, "C4"): "> 99",
                 # The message line of the window, under the steel row it explains.
                 (shear, "A9"): "La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di "
                                "leva: V_Rd,s = 0"}
        self.check(wb, ITALIAN, cells, {(tension, "F29"): FAILS, (shear, "F8"): FAILS, (combined, "D4"): FAILS})
        self.assertTrue(marked_red(wb[shear]["D8"]))

    def test_edge_and_typed_decimals_in_italian(self):
        wb = book("edge_c2_it", "RapportoM.xlsx")
        data, tension, shear, combined = ITALIAN
        # The unit's f_b and the typed forces are numbers, not the point texts the boxes hold; the
        # edge row is that of c2, the only edge; units other than the solid brick are checked
        # against 1,0.
        cells = {(data, "C7"): "''Mattone Doppio UNI''", (data, "D8"): 18.3, (data, "I17"): 1.43,
                 (data, "I20"): 1.5, (data, "I9"): 150, (data, "I7"): "-",
                 (shear, "A22"): "Rottura bordo c2",
                 (shear, "A27"): "Distanza dal bordo", (shear, "B27"): "c2", (shear, "D27"): "-",
                 (combined, "C5"): 1, (combined, "C6"): "Sì"}
        self.check(wb, ITALIAN, cells)
        self.assertEqual(wb[data]["I17"].number_format, "0.00")

    def test_edge_distance_of_the_vertical_joint_in_english(self):
        wb = book("edge_joint_en", "ReportB.xlsx")
        data, tension, shear, combined = ENGLISH
        # 10 mm joints: the vertical joint at d_min 50 is nearer than the edge at c2 100, and the row
        # says so. V_Rk,c = 0.25 x 8^0.5 x 10^0.2 x 73^0.5 x 50^1.5 / 1000 = 3.39, V_Rd,c = 3.39 /
        # 2.5 = 1.36; 1 kN towards c2: 1.00 / 1.36 = 0.74.
        cells = {(data, "I9"): 100, (data, "I15"): 50, (shear, "A22"): "Edge failure c2",
                 (shear, "A27"): "Edge distance", (shear, "B27"): "dmin", (shear, "D27"): 50,
                 (shear, "D23"): 0.25, (shear, "D28"): 3.39, (shear, "D32"): 1.36, (shear, "D33"): 1,
                 (shear, "D34"): 0.74, (data, "B5"): "satisfied"}
        self.check(wb, ENGLISH, cells, {(shear, "F34"): SATISFIED})

    def test_upper_edge_in_english(self):
        wb = book("edge_top_en", "ReportB.xlsx")
        data, tension, shear, combined = ENGLISH
        # One rod d12 class 5.8, 0.8 kN towards c3 at 120: v = 1.25 + 1.25 x 20 / 150 = 1.42,
        # V_Rd,c = 1.42 / 2.5 = 0.57; 0.80 / 0.57 = 1.40. Pull-out 0.1 / 1.00 = 0.10: combined 1.50
        # against 1.0. c4 is confined and has no distance.
        cells = {(data, "I8"): 120, (data, "I10"): "-", (data, "H11"): "No", (data, "H12"): "No",
                 (data, "H13"): "No", (data, "H14"): "Yes",
                 (shear, "A22"): "Edge failure c3", (shear, "B27"): "c3", (shear, "D27"): "-",
                 (shear, "D28"): 1.42, (shear, "D30"): 1, (shear, "D32"): 0.57, (shear, "D33"): 0.8,
                 (shear, "D34"): 1.4, (combined, "C2"): 0.1, (combined, "C3"): 1.4, (combined, "C4"): 1.5,
                 (combined, "C5"): 1}
        # The edge's 1.40 beyond 1, the pull-out's 0.10 within it, the sum 1.50 beyond its 1.0.
        self.check(wb, ENGLISH, cells, {(shear, "F34"): FAILS, (tension, "F17"): SATISFIED, (combined, "D4"): FAILS})

    def test_confined_edges_in_the_report_of_another_language_code(self):
        wb = book("other_language", "ReportB.xlsx")
        data, tension, shear, combined = ENGLISH
        # Two rods: s2 is empty, and the drawing has no rods 3 and 4 to plot.
        cells = {(data, "C10"): "Stretcher Position", (data, "I2"): 2, (data, "I5"): 100, (data, "I6"): "-",
                 (data, "I7"): 150, (data, "I8"): "-", (data, "I9"): 150, (data, "H11"): "Yes",
                 (data, "H12"): "Yes", (data, "H13"): "No", (data, "H14"): "No", (data, "I17"): "-",
                 (data, "I20"): 2,
                 (data, "B110"): None, (data, "C110"): None, (data, "B111"): None, (data, "C111"): None,
                 # 2 kN over two rods against V_Rk,s 9 kN / 1.25.
                 (shear, "D4"): 9, (shear, "D6"): 7.2, (shear, "D7"): 1}
        # No tension: "-" on the tension sheet, sigma_d included.
        cells.update({(tension, c): "-" for c in TENSION_CELLS})
        # Both edges confined: neither the brick edge nor the pushing out needs a check.
        cells.update({(shear, c): None for c in SHEAR_EDGE + SHEAR_PUSH})
        cells.update({(shear, "F34"): "Verification is not required", (shear, "F45"): "Verification is not required"})
        cells.update({(combined, c): "-" for c in ["C2", "C3", "C4", "C5", "C6"]})
        # 1 kN on each rod against V_Rd,s 7.2: 0.14.
        self.check(wb, ENGLISH, cells, {(shear, "F8"): SATISFIED})
        for cell in ["B108", "C108", "B109", "C109"]:
            self.assertIsInstance(wb[data][cell].value, float, cell)


# The plan of four anchors of 8 mm at s1 = 100 and s2 = 200 on the results window's picture of
# 7453 x 5715 twips with margins of 250. Without side edges the width to fit is 2 s1 = 200 mm,
# without upper and lower edges the height 2 s2 = 400 mm: k = min(6953 / 200, 5215 / 400) =
# 13.0375 twips/mm. The anchors stand at x = (7453 -+ 13.0375 x 100) / 2 = 3074.625 and 4378.375,
# y = (5715 -+ 13.0375 x 200) / 2 = 1553.75 and 4161.25, drawn with a radius of 13.0375 x 4 =
# 52.15. A side without an edge lies on the margin; the right edge c2 = 150 lies at half its
# distance from the right anchors, 4378.375 + 13.0375 x 75 = 5356.1875 (c2 also widens the
# width to fit to 100 + 150 = 250 mm, 6953 / 250 = 27.812, which leaves the height's scale).
# The words are 80 twips wide a character, 192 high, 60 from what they stand beside: the left,
# top, right and bottom sides name c1, c3, c2 and c4; s1 below the lower row, at 4161.25 + 52.15
# + 60 + 96 = 4369.4, in the middle of the columns (3726.5); s2 right of the right column, its
# middle at 4378.375 + 52.15 + 60 + 320 = 4810.525, between the rows (2857.5).
LEFT = ((250, 250), (250, 5465))


class PlanDrawing(unittest.TestCase):
    def check(self, flow, name, sheet, directions, edges, free, words):
        path = SAMPLES / flow / "rapporti" / name
        check_plan_drawing(self, path, openpyxl.load_workbook(path)[sheet], directions, edges, free, words)

    def test_four_anchors_without_edges_in_english(self):
        # Each side named inside along it: the left one from 310, the right one up to 7143, the
        # top and bottom ones about the middle 3726.5 at 406 and 5309; the note bottom left.
        self.check("tension_shear_en", "ReportB.xlsx", "Data", ("Direction 1", "Direction 2"), [],
                   [LEFT, ((250, 250), (7203, 250)), ((7203, 250), (7203, 5465)), ((250, 5465), (7203, 5465))],
                   {"c1: no edge": (310, 2857.5, "r"), "c3: no edge": (3726.5, 406, "ctr"),
                    "c2: no edge": (7143, 2857.5, "l"), "c4: no edge": (3726.5, 5309, "ctr"),
                    "s1 = 100": (3726.5, 4369.4, "ctr"), "s2 = 200": (4810.525, 2857.5, "ctr"),
                    "Schematic: edges at ½ distance (mm)": (310, 5309, "r")})

    def test_a_right_edge_in_italian(self):
        # The top and bottom sides end at the edge, their words about the middle (250 + 5356.1875)
        # / 2 = 2803.09375; c2 = 150 outside the edge from 5356.1875 + 60. The note, 32 characters,
        # 2560 twips by 192, has none of its corners free and goes to the free place nearest to the
        # bottom left one (75, 5715 - 75 - 192 = 5448), in steps of 15 twips and 30 clear of all
        # else: right of the left side's stroke, 270 + 30 = 300 (75 + 15 x 15), and above the c4
        # word, which spans 2163.09 to 3443.09 and begins at 5309 - 96 = 5213, so up to 5213 - 30 -
        # 192 = 4991, 5448 - 31 x 15 = 4983: held by its left end at (300, 4983 + 96 = 5079).
        self.check("edge_c2_it", "RapportoM.xlsx", "Dati", ("Direzione 1", "Direzione 2"),
                   [((5356.1875, 250), (5356.1875, 5465))],
                   [LEFT, ((250, 250), (5356.1875, 250)), ((250, 5465), (5356.1875, 5465))],
                   {"c1: nessun bordo": (310, 2857.5, "r"), "c3: nessun bordo": (2803.09375, 406, "ctr"),
                    "c2 = 150": (5416.1875, 2857.5, "r"), "c4: nessun bordo": (2803.09375, 5309, "ctr"),
                    "s1 = 100": (3726.5, 4369.4, "ctr"), "s2 = 200": (4810.525, 2857.5, "ctr"),
                    "Schema: bordi a ½ distanza (mm)": (300, 5079, "r")})


if __name__ == "__main__":
    unittest.main()
