#!/usr/bin/env python3
"""Reads back with openpyxl the rod and bar reports that the flows wrote through the windows, and
compares them with the designs' hand-worked values: the plan chart at one scale, the pry-out cells
and labels of what the pry-out took, the interaction's exponent, the message of a used-up lever
arm, every number a number cell, each check's limit and verdict with the failing ones marked red,
the design's verdict, the program, file, date and standards of the first sheet, the properties,
footers and chart language."""
import sys
import unittest
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).parents[2] / "common" / "report"))
from report_checks import (check_plan_chart, check_plan_drawing, check_report_frame, check_verdicts,  # noqa: E402
                           decimals_of_the_other_notation, marked_red, numbers_stored_as_text, plan_drawing)

SAMPLES = Path(sys.argv.pop(1))
ITALIAN = ["Dati", "Trazione", "Taglio", "N+T"]
ENGLISH = ["Data", "Tension", "Shear", "N+V"]
USED_UP = {"it": "La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: "
                 "V_Rd,s = 0",
           "en": "The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0"}


TITLES = {"RapportoBF.xlsx": "Ancoranti con barre filettate - rapporto di calcolo",
          "ReportTR.xlsx": "Threaded-rod anchors - design report",
          "RapportoBA.xlsx": "Ancoraggi con barre ad aderenza migliorata - rapporto di calcolo",
          "ReportPR.xlsx": "Bonded-bar anchors - design report"}
# Every verdict of a check, by sheet and cell in the English report's words.
SATISFIED = "satisfied"
FAILS = "not satisfied"


def loads_table(ws):
    """The loads table of the first sheet, members 1 to 8 as the loads window numbers them: each
    one's tension, shear and whether it is in tension."""
    return [[ws[f"{column}{row}"].value for column in "GHI"] for row in range(29, 37)]


def unused(rows):
    """The rows of the loads window beyond the group's members, which the window shows as "-"."""
    return [["-", "-", "-"]] * rows


class DesignReport(unittest.TestCase):
    def check(self, flow, name, sheets, cells, verdicts=None):
        path = SAMPLES / flow / "rapporti" / name
        wb = openpyxl.load_workbook(path)
        italian = sheets == ITALIAN
        check_report_frame(self, path, italian, "Tenacor Design Software 3.0", TITLES[name])
        found = check_verdicts(self, wb, italian, "B5")
        data = wb[sheets[0]]
        # The first sheet: the program and its version, the date of the flows' clock.
        self.assertEqual(data["B2"].value, "Tenacor Design Software 3.0")
        self.assertEqual(data["B4"].value, "5 marzo 2024" if italian else "5 March 2024")
        for (sheet, cell), verdict in (verdicts or {}).items():
            self.assertEqual(found.get(f"{sheet}!{cell}"), verdict, f"{flow} {sheet}!{cell}")
        self.assertEqual(wb.sheetnames, sheets)
        for (sheet, cell), value in cells.items():
            self.assertEqual(wb[sheet][cell].value, value, f"{flow} {sheet}!{cell}")
        self.chart = check_plan_chart(self, wb[sheets[0]], "B116", "C116")
        self.assertEqual(numbers_stored_as_text(wb), [])
        self.assertEqual(decimals_of_the_other_notation(wb, sheets == ITALIAN), [])
        return wb

    def test_pryout_of_the_governing_anchor_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # 6000 x 50 / (2 x 50²) = 60 kN on each rod, rated alone by its cone: N_Rk,c 35,94 kN,
        # V_Rk,cp = 2 x 35,94 = 71,88, / 1,5 = 47,92; 60 / 47,92 = 1,25. Steel 0,5 x 245 x 800 = 98 kN.
        wb = self.check("rod_anchor_pryout_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "I2"): 2, (data, "I8"): 100, (data, "I16"): 12.5, (data, "I24"): 6,
            (shear, "D4"): 98, (shear, "D6"): 78.4, (shear, "D13"): 0.77, (shear, "A14"): None,
            (shear, "D31"): 35.94, (shear, "D32"): 2, (shear, "D33"): 71.88, (shear, "D35"): 47.92,
            (shear, "A36"): "Taglio dell'ancorante determinante", (shear, "B36"): "VSd", (shear, "D36"): 60,
            (shear, "F33"): 35.94, (shear, "H33"): "-", (shear, "D42"): 1.25,
            (tension, "D4"): "-", (inter, "C4"): "-", (inter, "D4"): "-",
            # The tension and interaction sheets verify nothing; the edge is not required.
            (tension, "F13"): "-", (inter, "E4"): "-", (data, "B3"): "non salvato", (data, "D4"): "TR 029",
            (shear, "F62"): "Verifica non necessaria", (shear, "D45"): None},
            {(shear, "F13"): SATISFIED, (shear, "F42"): FAILS})
        # The pry-out's ratio 1,25 marked red with its verdict, against the limit beside it.
        self.assertTrue(marked_red(wb[shear]["D42"]))
        self.assertEqual(wb[shear]["E42"].value, 1)
        self.assertEqual(wb[shear]["E42"].number_format, '"≤ "0')
        self.assertFalse(marked_red(wb[shear]["D13"]))
        # The eccentricity as typed, "12,5" through the key filter: a number of one decimal.
        self.assertEqual(wb[data]["I16"].number_format, "0.0")

    def test_pryout_of_a_group_under_shear_alone_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # Nothing pulls, yet the pry-out builds on the group's bond resistance: N_Rk,p = 26,39 x
        # 961,00 / 441,00 x 1,11 x 1,04 = 66,39 kN, V_Rk,cp = 2 x 66,39 = 132,78, / 1,5 = 88,52;
        # the cells beside V_Rk,cp hold that N_Rk,p, not the 0,00 of the empty tension sheet.
        self.check("rod_shear_only_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "I15"): "-", (data, "I18"): 4,
            (shear, "D24"): 26.39, (shear, "D25"): 961, (shear, "D26"): 441, (shear, "D30"): 1.11,
            (shear, "D31"): 66.39, (shear, "D32"): 2, (shear, "F32"): "NRk,c", (shear, "H32"): "NRk,p",
            (shear, "F33"): "-", (shear, "H33"): 66.39, (shear, "D33"): 132.78, (shear, "D35"): 88.52,
            (shear, "A36"): "Taglio del gruppo", (shear, "B36"): "VgSd", (shear, "D36"): 4,
            (shear, "D42"): 0.05, (tension, "D4"): "-", (data, "B5"): "verificato"},
            {(shear, "F13"): SATISFIED, (shear, "F42"): SATISFIED})

    def test_pryout_of_the_governing_bar_in_english(self):
        data, tension, shear, inter = ENGLISH
        # 10 kN on each bar, one against the other: each rated alone by its bond set, N_Rk,p =
        # 20.11 x 263.04 / 341.33 = 15.50 kN, V_Rk,cp = 31.00, V_Rd,cp = 20.67; 10 / 20.67 = 0.48.
        self.check("bar_pair_torsion_en", "ReportPR.xlsx", ENGLISH, {
            (data, "I23"): 1,
            (shear, "D24"): 20.11, (shear, "D25"): 263.04, (shear, "D26"): 341.33, (shear, "D31"): 15.5,
            (shear, "F33"): "-", (shear, "H33"): 15.5, (shear, "D33"): 31, (shear, "D35"): 20.67,
            (shear, "A36"): "Shear of the governing bar", (shear, "B36"): "VSd", (shear, "D36"): 10,
            (shear, "D42"): 0.48, (tension, "D4"): "-"},
            {(shear, "F42"): SATISFIED})

    def test_seismic_pryout_with_its_bond_strength_in_english(self):
        data, tension, shear, inter = ENGLISH
        # The shear details' static pry-out, N_Rk,p = 40.84 x 1.96 x 1.10 = 88.05, V_Rd,cp = 117.40;
        # beside the seismic one the bond strength it took, 0.68 x 6.5 = 4.42, and its N_Rk, 27.77 x
        # 1.96 x 1.10 = 59.87: 2 x 59.87 / 1.5 = 79.83, x 0.50 x 0.75 x 1 = 29.94; 35 / 29.94 = 1.17.
        self.check("rod_seismic_pryout_en", "ReportTR.xlsx", ENGLISH, {
            (data, "D7"): "Yes", (data, "D8"): "C1", (data, "D9"): "No",
            (shear, "D31"): 88.05, (shear, "H33"): 88.05, (shear, "D35"): 117.4, (shear, "D36"): 35,
            (shear, "D38"): 0.5, (shear, "D39"): 0.75, (shear, "D40"): 1, (shear, "D41"): 29.94,
            (shear, "D42"): 1.17, (shear, "F37"): "τRk,seis", (shear, "F38"): 4.42, (shear, "F39"): "MPa",
            (shear, "H37"): "NRk,seis", (shear, "H38"): 59.87, (shear, "H39"): "kN",
            (data, "D4"): "TR 029, TR 045"},
            {(shear, "F42"): FAILS})

    def test_used_up_lever_arm_of_a_rod_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # N_Rd,s = 42 / 1,5 = 28,00 < 30: no bending resistance, V_Rk,s = 0, the steel row without
        # bound; the combined pull-out governs the tension (30 / 11,78 = 2,55), so the interaction
        # takes the exponent 1,5. V_Sd,2 typed "1,25" is a number of two decimals.
        wb = self.check("rod_used_up_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "B21"): "Fissaggio con strato non portante", (data, "D22"): 20, (data, "D23"): 2,
            (data, "I15"): 30, (data, "I19"): 1.25,
            (tension, "D6"): 28, (tension, "D13"): 1.07,
            (shear, "D4"): 0, (shear, "D6"): 0, (shear, "D13"): "> 99", (shear, "A14"): USED_UP["it"],
            (inter, "C2"): 2.55, (inter, "C4"): "> 99", (inter, "D4"): 1.5},
            # The steel's 1,07, the combined pull-out's 2,55, the steel shear without bound and the
            # interaction fail.
            {(tension, "F13"): FAILS, (tension, "F62"): FAILS, (shear, "F13"): FAILS, (inter, "E4"): FAILS})
        self.assertTrue(marked_red(wb[shear]["D13"]))
        self.assertEqual(wb[data]["I19"].number_format, "0.00")

    def test_rods_in_the_compressed_zone_carry_nothing_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # Four M24 rods of class 8.8, M1 = M2 = 35,71 kNm: the far rod 175,64 kN with the near one
        # carrying nothing (worked in compressione_senza_tirafondi_it_en.fs), against N_Rd,s = 282 / 1,5
        # = 188,00: 0,93.
        self.check("rod_compressed_zone_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "I22"): 35.71, (data, "I23"): 35.71,
            (tension, "D4"): 282, (tension, "D5"): 1.5, (tension, "D6"): 188, (tension, "D7"): 175.64,
            (tension, "D13"): 0.93},
            {(tension, "F13"): SATISFIED})

    def test_loads_table_tells_the_rods_in_tension_in_italian(self):
        # The same design: its loads table as the loads window shows it, the rod near the
        # compressed corner not in tension; the certificate's M0_Rk,s of M24 class 8.8 and d0 28.
        ws = openpyxl.load_workbook(SAMPLES / "rod_compressed_zone_it" / "rapporti" / "RapportoBF.xlsx")["Dati"]
        self.assertEqual(ws["F27"].value, "Sollecitazioni degli ancoranti")
        self.assertEqual([ws[f"{c}28"].value for c in "GHI"], ["N [kN]", "V [kN]", "In trazione"])
        self.assertEqual(ws["F29"].value, "Ancorante 1")
        self.assertEqual(loads_table(ws), [[175.64, 0, "Sì"], [28.42, 0, "Sì"], [28.42, 0, "Sì"],
                                           [0, 0, "No"]] + unused(4))
        self.assertEqual([ws["I39"].value, ws["I40"].value, ws["I41"].value], [896, 28, "-"])

    def test_seismic_bond_strength_of_category_c2_in_english(self):
        data, tension, shear, inter = ENGLISH
        # tau_Rk,C2 = 2.80 in place of both static bond strengths, N0_Rk,p = pi x 20 x 170 x 2.8 /
        # 1000 = 29.91; M0_Rk,s 519 Nm of M20 class 8.8, d0 24; 24 / 4 and 4 / 4 on each rod.
        wb = self.check("rod_seismic_c2_en", "ReportTR.xlsx", ENGLISH, {
            (data, "D8"): "C2", (data, "D34"): "-", (data, "D35"): "-", (data, "F38"): "Further certification data",
            (data, "F39"): "M0Rk,s [Nm]", (data, "I39"): 519, (data, "F40"): "d0 [mm]", (data, "I40"): 24,
            (data, "F41"): "τRk,seis [MPa]", (data, "I41"): 2.8, (tension, "D45"): 29.91})
        self.assertEqual(wb[data]["I41"].number_format, "0.00")
        self.assertEqual(loads_table(wb[data]), [[6, 1, "Yes"]] * 4 + unused(4))

    def test_bending_resistance_of_a_stand_off_rod_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # V_Rk,s = 2 x 65,00 / 20 = 6,50 with the certificate's M0_Rk,s 65 Nm of M12 class 5.8 printed
        # beside it; no seismic verification: tau_Rk,seis "-". The one rod carries no tension.
        wb = self.check("rod_stand_off_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "D22"): 20, (data, "D23"): 2, (shear, "D4"): 6.5, (data, "I39"): 65, (data, "I40"): 14,
            (data, "I41"): "-", (data, "D34"): 7.5, (data, "D35"): 15})
        self.assertEqual(loads_table(wb[data]), [[0, 3, "No"]] + unused(7))

    def test_interaction_and_pryout_of_the_group_in_english(self):
        data, tension, shear, inter = ENGLISH
        # The pry-out of the group by its combined resistance N_Rk,p = 21.20: 2 x 21.20 = 42.40,
        # / 1.5 = 28.27, against the 5 kN of the group. (10 / 11.78)^1.5 + (5 / 9.75)^1.5 = 1.15.
        wb = self.check("rod_interaction_en", "ReportTR.xlsx", ENGLISH, {
            (data, "I15"): 10, (data, "I18"): -5,
            (shear, "A36"): "Shear of the group", (shear, "B36"): "VgSd", (shear, "D36"): 5,
            (shear, "F33"): "-", (shear, "H33"): 21.2, (shear, "D33"): 42.4, (shear, "D35"): 28.27,
            (shear, "A14"): None,
            (inter, "B4"): "βN^α + βV^α ≤ 1", (inter, "C4"): 1.15, (inter, "D4"): 1.5,
            (inter, "E6"): "-"},
            # (10 / 11.78)^1.5 + (5 / 9.75)^1.5 = 1.15 fails; every single check is within its 1.
            {(tension, "F13"): SATISFIED, (tension, "F40"): SATISFIED, (tension, "F62"): SATISFIED,
             (tension, "F83"): SATISFIED, (shear, "F13"): SATISFIED, (shear, "F42"): SATISFIED,
             (shear, "F62"): SATISFIED, (inter, "E4"): FAILS})
        self.assertTrue(marked_red(wb[inter]["C4"]))
        self.assertEqual(wb[data]["B5"].value, "not satisfied (checks in red)")
        self.assertEqual(wb[inter]["D4"].number_format, '"α = "General')

    def test_tall_member_drawn_tall(self):
        data = ENGLISH[0]
        wb = self.check("rod_tall_member_en", "ReportTR.xlsx", ENGLISH, {(data, "I2"): 3})
        ws = wb[data]
        sx, sy = self.chart["scale"]
        # The member's outline in pixels of the chart: 100 mm wide, 700 mm high.
        width = (ws["B102"].value - ws["B101"].value) * sx
        height = (ws["C103"].value - ws["C101"].value) * sy
        self.assertAlmostEqual(height / width, 7, delta=1e-3)
        # The words, 80 twips a character and 192 high, 60 from what they stand beside and 30 clear
        # of all else. k = 5215 / 1200 = 4.3458; the rods at 3726.5 and 2857.5 -/+ 100 k = 434.58,
        # the sides at 3726.5 -/+ 50 k = 3509.21 and 3943.79, 2857.5 -/+ 750 k = 1336.46 and
        # 4378.54. The side words outside their sides; "s2 = 100", 640 wide, has no room beside the
        # rods (3726.5 + 43.46 + 60 + 640 passes the right side) nor just outside a side (its lower
        # edge 2640.21 + 96 = 2736.21 is 25.29 from the side word at 2761.5), so it goes beyond the
        # right side's word, from 4003.79 + 640 + 60 = 4703.79, about its middle 5023.79.
        words = {}
        path = SAMPLES / "rod_tall_member_en" / "rapporti" / "ReportTR.xlsx"
        for series in plan_drawing(path, ws)["series"][9:]:
            for x, y, text in series["points"]:
                words[text] = (round(x, 2), round(y, 2), series["place"])
        self.assertEqual(words, {"c1 = 100": (3449.21, 2857.5, "l"), "c2 = 500": (3726.5, 1180.46, "ctr"),
                                 "c3 = 100": (4003.79, 2857.5, "r"), "c4 = 500": (3726.5, 4534.54, "ctr"),
                                 "s2 = 100": (5023.79, 2640.21, "ctr"),
                                 "Schematic: edges at ½ distance (mm)": (75, 5544, "r")})

    def test_certified_depth_of_the_polyester_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # The polyester's h_ef of 110 mm stands in its locked box as "110,00", the regional form the
        # window wrote: a number of two decimals, as every typed value beside it is a number.
        wb = self.check("rod_polyester_it", "RapportoBF.xlsx", ITALIAN, {
            (data, "I2"): 4, (data, "I3"): 110, (data, "I8"): 100, (data, "I9"): 100, (data, "I13"): 200,
            (data, "I15"): 24, (data, "I18"): 4, (data, "D22"): 20, (data, "D23"): 2,
            (data, "D29"): "-", (data, "D30"): "-", (tension, "D7"): 6})
        self.assertEqual(wb[data]["I3"].number_format, "0.00")
        self.assertEqual(wb[data]["I15"].number_format, "0")

    def test_used_up_lever_arm_of_a_bar_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # N_Rd,s = 28,00 / 1,40 = 20,00 < 25: V_Rk,s = 0 and the steel row without bound.
        self.check("bar_used_up_it", "RapportoBA.xlsx", ITALIAN, {
            (data, "B21"): "Fissaggio con strato non portante", (data, "I14"): 25, (data, "I17"): 1,
            (tension, "D6"): 20, (shear, "D4"): 0, (shear, "D6"): 0, (shear, "D13"): "> 99",
            (shear, "A14"): USED_UP["it"]},
            {(shear, "F13"): FAILS})

    def test_single_bar_in_english(self):
        data, tension, shear, inter = ENGLISH
        # The single bar's pry-out by its bond resistance N_Rk,p = 33.78: 67.56 / 1.5 = 45.04;
        # 0.27^1.5 + 0.45^1.5 = 0.44.
        self.check("bar_single_en", "ReportPR.xlsx", ENGLISH, {
            (shear, "A36"): "Shear of the group", (shear, "D36"): 4.2, (shear, "F33"): "-", (shear, "H33"): 33.78,
            (shear, "D33"): 67.56, (shear, "D35"): 45.04, (inter, "C4"): 0.44, (inter, "D4"): 1.5,
            (data, "B5"): "satisfied"},
            {(shear, "F42"): SATISFIED, (inter, "E4"): SATISFIED})
        # The 8 mm bar is certified in non-cracked concrete only: tau_Rk,cr "-", never 0.00; the bar's
        # M0_Rk,s 33 Nm and d0 12 mm of the certificate; its 5 kN and 4.2 kN in the loads table.
        data_sheet = openpyxl.load_workbook(SAMPLES / "bar_single_en" / "rapporti" / "ReportPR.xlsx")[data]
        self.assertEqual([data_sheet[c].value for c in ("D34", "D35", "I39", "I40", "I41")], ["-", 14, 33, 12, "-"])
        self.assertEqual(data_sheet["F27"].value, "Loads of the bars")
        self.assertEqual(loads_table(data_sheet), [[5, 4.2, "Yes"]] + unused(7))

    def test_a_design_that_passes_every_check_in_english(self):
        data, tension, shear, inter = ENGLISH
        # Steel 0.36, cone 0.67, combined pull-out 0.85 and splitting 0.38, each within its 1; no
        # shear: the shear sheet and the interaction verify nothing.
        wb = self.check("rod_passing_en", "ReportTR.xlsx", ENGLISH, {
            (data, "B3"): "not saved", (data, "D4"): "TR 029", (data, "B5"): "satisfied",
            (tension, "D13"): 0.36, (tension, "E13"): 1, (tension, "D40"): 0.67, (tension, "D62"): 0.85,
            (tension, "D83"): 0.38, (shear, "F13"): "-", (shear, "E13"): "-", (inter, "E4"): "-"},
            {(tension, "F13"): SATISFIED, (tension, "F40"): SATISFIED, (tension, "F62"): SATISFIED,
             (tension, "F83"): SATISFIED})
        for cell in ["D13", "F13", "D62", "F62"]:
            self.assertFalse(marked_red(wb[tension][cell]), cell)

    def test_a_saved_bar_design_that_passes_in_italian(self):
        data, tension, shear, inter = ITALIAN
        # Steel 0,25, cone 0,19, shear steel 0,45, interaction 0,44; the report names the file the
        # design was saved to.
        self.check("bar_single_it", "RapportoBA.xlsx", ITALIAN, {
            (data, "B3"): "barra-singola.ternuBA", (data, "D4"): "TR 029", (data, "B5"): "verificato",
            (tension, "D13"): 0.25, (tension, "D40"): 0.19, (shear, "D13"): 0.45, (inter, "C4"): 0.44},
            {(tension, "F13"): SATISFIED, (tension, "F40"): SATISFIED, (shear, "F13"): SATISFIED,
             (inter, "E4"): SATISFIED})
        # The one bar's 5 kN and 4,2 kN in the loads table, in tension; tau_Rk,cr "-" for the 8 mm
        # bar certified in non-cracked concrete only.
        ws = openpyxl.load_workbook(SAMPLES / "bar_single_it" / "rapporti" / "RapportoBA.xlsx")[data]
        self.assertEqual([ws["F27"].value, ws["F29"].value, ws["I28"].value],
                         ["Sollecitazioni delle barre", "Barra 1", "In trazione"])
        self.assertEqual(loads_table(ws), [[5, 4.2, "Sì"]] + unused(7))
        self.assertEqual([ws["D34"].value, ws["I39"].value, ws["I40"].value], ["-", 33, 12])


# The plan of a single rod or bar 100 mm from edge 1 and of one with no edge, as the windows draw
# it on a picture of 7453 x 5715 twips with margins of 250. One anchor with c1 = 100 alone: the
# width to fit is c1 = 100 mm, no height, so k = (7453 - 2 x 250) / 100 = 69.53 twips/mm; the
# anchor stands in the middle, (3726.5, 2857.5), and side 1 at half its distance, 3726.5 - 69.53 x
# 50 = 250; the sides without an edge lie on the margins 250, 7203 (= 7453 - 250) and 5465
# (= 5715 - 250). Without any edge every side lies on the margin.
LEFT = ((250, 250), (250, 5465))
TOP = ((250, 250), (7203, 250))
RIGHT = ((7203, 250), (7203, 5465))
BOTTOM = ((250, 5465), (7203, 5465))


def plan_words(italian, c1):
    """The words as the window places them, with a text 80 twips wide a character (8 points,
    half an em, as the headless program measures) and 192 high, 60 twips from what it stands
    beside: no room outside the sides, so each stands inside along its side, the left and right
    ones held by the end against the side (250 + 60 = 310, 7203 - 60 = 7143), the top and bottom
    ones by their middle at 250 + 60 + 96 = 406 and 5465 - 60 - 96 = 5309; the note at the bottom
    left inside the sides, the corners of the picture being crossed by the lines."""
    none = ": nessun bordo" if italian else ": no edge"
    return {f"c1 = {c1}" if c1 else "c1" + none: (310, 2857.5, "r"),
            "c2" + none: (3726.5, 406, "ctr"),
            "c3" + none: (7143, 2857.5, "l"),
            "c4" + none: (3726.5, 5309, "ctr"),
            ("Schema: bordi a ½ distanza (mm)" if italian else "Schematic: edges at ½ distance (mm)"):
                (310, 5309, "r")}


class PlanDrawing(unittest.TestCase):
    def check(self, flow, name, sheet, italian, edges, free, c1):
        path = SAMPLES / flow / "rapporti" / name
        ws = openpyxl.load_workbook(path)[sheet]
        directions = ("Direzione 1", "Direzione 2") if italian else ("Direction 1", "Direction 2")
        check_plan_drawing(self, path, ws, directions, edges, free, plan_words(italian, c1))

    def test_a_rod_beside_edge_1_in_english(self):
        self.check("rod_interaction_en", "ReportTR.xlsx", "Data", False, [LEFT], [TOP, RIGHT, BOTTOM], 100)

    def test_a_rod_beside_edge_1_in_italian(self):
        self.check("rod_used_up_it", "RapportoBF.xlsx", "Dati", True, [LEFT], [TOP, RIGHT, BOTTOM], 100)

    def test_a_bar_without_edges_in_italian(self):
        self.check("bar_single_it", "RapportoBA.xlsx", "Dati", True, [], [LEFT, TOP, RIGHT, BOTTOM], None)


if __name__ == "__main__":
    unittest.main()
