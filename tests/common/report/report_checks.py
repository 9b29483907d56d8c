"""What every report must hold, whichever program wrote it, read back with openpyxl: numbers as
number cells (never a text that reads as a number, in either notation), no text with a decimal of
the other language's notation, a plan chart that shows the drawing's plane at one scale in both
directions, a verdict of every check that is marked red unless the check is satisfied and a design
verdict that agrees with them, and the properties, footers and chart language of the report's
program and language."""
import re
import zipfile

# A cell text that a reader takes for a number: digits with points or commas, a sign in front.
NUMBER_TEXT = re.compile(r"^\s*-?\d[\d.,]*\s*$")
# A decimal inside a text, in the point or the comma notation: "f_b 18.3", "2,5 kN". A clause
# number ("punto 5.2.3.4") is none, and a steel class ("classe 5.8") is a name in both languages.
POINT_DECIMAL = re.compile(r"(?<![\d.])\d+\.\d+(?![\d.])")
COMMA_DECIMAL = re.compile(r"(?<![\d,])\d+,\d+(?![\d,])")
STEEL_CLASS = re.compile(r"^class[e]? \d\.\d$", re.IGNORECASE)
# The program with its version ("Tenacor Design Software 3.0") is a name in both languages too.
PROGRAM = re.compile(r"^Tenacor Design Software( - \w+)? \d+\.\d+$")
PIXEL_EMU = 9525


def numbers_stored_as_text(wb):
    """The cells of the workbook whose text is a number: "18.3", "1.000", "2,396"."""
    return [f"{ws.title}!{c.coordinate} {c.value!r}" for ws in wb.worksheets for row in ws.iter_rows()
            for c in row if isinstance(c.value, str) and NUMBER_TEXT.match(c.value)]


def decimals_of_the_other_notation(wb, italian):
    """The cells whose text holds a decimal that the report's language does not write: a point in
    an Italian report, a comma in an English one."""
    other = POINT_DECIMAL if italian else COMMA_DECIMAL
    return [f"{ws.title}!{c.coordinate} {c.value!r}" for ws in wb.worksheets for row in ws.iter_rows()
            for c in row if isinstance(c.value, str) and other.search(c.value) and not STEEL_CLASS.match(c.value)
            and not PROGRAM.match(c.value)]


def plan_chart(ws):
    """The plan chart of a sheet: the plane it shows (width, height), and its scale in each
    direction, in pixels of the chart per unit of the plane."""
    (chart,) = ws._charts
    x, y = chart.x_axis.scaling, chart.y_axis.scaling
    layout = chart.layout.manualLayout
    assert layout.layoutTarget == "inner", "the plot area is laid out inside the axes"
    width_px = chart.anchor.ext.width / PIXEL_EMU
    height_px = chart.anchor.ext.height / PIXEL_EMU
    return {"plane": (x.max - x.min, y.max - y.min),
            "origin": (x.min, y.min),
            "y_down": y.orientation == "maxMin",
            "scale": (layout.w * width_px / (x.max - x.min), layout.h * height_px / (y.max - y.min)),
            "inside": 0 <= layout.x and layout.x + layout.w <= 1 and 0 <= layout.y and layout.y + layout.h <= 1}


def check_plan_chart(test, ws, width_cell, height_cell):
    """The chart runs over the plane whose width and height the two cells hold, at one scale."""
    chart = plan_chart(ws)
    test.assertEqual(chart["plane"], (ws[width_cell].value, ws[height_cell].value))
    test.assertEqual(chart["origin"], (0, 0))
    test.assertTrue(chart["y_down"])
    test.assertTrue(chart["inside"])
    sx, sy = chart["scale"]
    test.assertAlmostEqual(sx / sy, 1, delta=1e-4)
    return chart


VERDICTS = {True: {"satisfied": "verificato", "not satisfied": "non verificato", "not performed": "non eseguito",
                   "waived": "Verifica non necessaria"},
            False: {"satisfied": "satisfied", "not satisfied": "not satisfied", "not performed": "not performed",
                    "waived": "Verification is not required"}}
DESIGN = {True: {"satisfied": "verificato", "not satisfied": "non verificato (verifiche in rosso)",
                 "not performed": "incompleto (una verifica non eseguita)"},
          False: {"satisfied": "satisfied", "not satisfied": "not satisfied (checks in red)",
                  "not performed": "incomplete (a check not performed)"}}


def marked_red(cell):
    """Whether a cell bears the mark of a check that is not satisfied: a red fill."""
    return cell.fill is not None and cell.fill.fill_type == "solid" and str(cell.fill.fgColor.rgb).endswith("FF0000")


def check_verdicts(test, wb, italian, design_cell):
    """Every verdict of a check in the words of the report's language, red unless the check is
    satisfied, and the design's verdict in `design_cell` of the first sheet that agrees with them.
    The verdicts by "sheet!cell", in words of the English report."""
    words = VERDICTS[italian]
    meaning = {text: key for key, text in words.items()}
    found = {}
    for ws in wb.worksheets[1:]:
        for row in ws.iter_rows():
            for c in row:
                if isinstance(c.value, str) and c.value in meaning:
                    found[f"{ws.title}!{c.coordinate}"] = meaning[c.value]
                    test.assertEqual(marked_red(c), meaning[c.value] in ("not satisfied", "not performed"),
                                     f"{ws.title}!{c.coordinate} {c.value!r}")
    outcomes = set(found.values())
    whole = ("not satisfied" if "not satisfied" in outcomes
             else "not performed" if "not performed" in outcomes else "satisfied")
    design = wb.worksheets[0][design_cell]
    test.assertEqual(design.value, DESIGN[italian][whole])
    test.assertEqual(marked_red(design), whole != "satisfied")
    return found


def check_report_frame(test, path, italian, program, title):
    """The report names its program and its title in its properties, its charts speak its language,
    and every page prints the program, its number among the pages and the sheet at its foot."""
    import openpyxl
    wb = openpyxl.load_workbook(path)
    test.assertEqual(wb.properties.title, title)
    with zipfile.ZipFile(path) as package:
        app = package.read("docProps/app.xml").decode("utf-8")
        test.assertIn(f"<Application>{program}</Application>", app)
        test.assertNotIn("Microsoft Excel", app)
        for name in package.namelist():
            if name.startswith("xl/charts/chart"):
                test.assertIn(f'<c:lang val="{"it-IT" if italian else "en-GB"}"/>',
                              package.read(name).decode("utf-8"))
    for ws in wb.worksheets:
        footer = ws.oddFooter
        test.assertEqual(footer.left.text, program, ws.title)
        test.assertEqual(footer.center.text, "Pagina &P di &N" if italian else "Page &P of &N", ws.title)
        test.assertEqual(footer.right.text, "&A", ws.title)
