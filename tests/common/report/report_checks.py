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


def plan_drawing(path, ws):
    """What the plan chart of the report at `path` draws, from its chart part and the cells of the
    sheet `ws` that its series read: the axis titles, and each series with its name, its line
    (width in EMU, dashed), whether it is listed in the legend, where its labels stand, and its
    points as (x, y, text) with the blank points left out."""
    with zipfile.ZipFile(path) as z:
        part = z.read("xl/charts/chart1.xml").decode()
    chart = ws._charts[0]

    def title(axis):
        return "".join(r.t for p in axis.title.tx.rich.p for r in (p.r or []))

    unlisted = {int(i) for i in re.findall(r'<c:legendEntry><c:idx val="(\d+)"/><c:delete val="1"/>', part)}
    drawn = []
    for index, ser in enumerate(re.findall(r"<c:ser>(.*?)</c:ser>", part)):
        def column(tag):
            ref = re.search(rf"<c:{tag}><c:numRef><c:f>'[^']+'!\$([A-Z]+)\$(\d+):\$[A-Z]+\$(\d+)</c:f>", ser)
            return [ws[f"{ref.group(1)}{row}"].value for row in range(int(ref.group(2)), int(ref.group(3)) + 1)]
        texts = dict((int(i), t) for i, t in re.findall(r'<c:dLbl><c:idx val="(\d+)"/>.*?<a:t>(.*?)</a:t>', ser))
        line = re.search(r'<c:spPr><a:ln w="(\d+)">.*?</a:ln>', ser)
        place = re.findall(r'<c:dLblPos val="(\w+)"/>', ser)
        drawn.append({"name": re.search(r"<c:tx><c:v>(.*?)</c:v>", ser).group(1),
                      "width": int(line.group(1)) if line else None,
                      "dashed": line is not None and 'prstDash val="dash"' in line.group(0),
                      "listed": index not in unlisted,
                      # A scatter chart's labels stand right of their points unless told.
                      "place": place[-1] if place else "r",
                      "smooth": re.search(r'<c:smooth val="0"/>', ser) is None,
                      "points": [(x, y, texts.get(i).replace("&amp;", "&") if i in texts else None)
                                 for i, (x, y) in enumerate(zip(column("xVal"), column("yVal")))
                                 if x is not None and y is not None]})
    return {"x": title(chart.x_axis), "y": title(chart.y_axis), "series": drawn,
            "gaps": '<c:dispBlanksAs val="gap"/>' in part}


def side_lines(points):
    """The lines of a series drawn through pairs of points, each as ((x1, y1), (x2, y2)), to the
    hundredth of a twip."""
    return [((round(a[0], 2), round(a[1], 2)), (round(b[0], 2), round(b[1], 2)))
            for a, b in zip(points[::2], points[1::2])]


def check_plan_drawing(test, path, ws, directions, edges, free_sides, words):
    """The plan chart draws the member: `edges` and `free_sides` the lines of the sides with and
    without an edge, ((x1, y1), (x2, y2)) in twips, thick and solid the first, thin and dashed the
    others, straight, each side a series of its own in either style, one of each listed in the
    legend; the directions as the axes' titles; `words` {text: (x, y, held)} each text at its point, held by its start, middle or
    end ("r", "ctr", "l": the label stands right of, on or left of the point), none in the legend."""
    drawn = plan_drawing(path, ws)
    test.assertEqual((drawn["x"], drawn["y"]), directions)
    test.assertTrue(drawn["gaps"])
    sides, (anchors, *texts) = drawn["series"][:8], drawn["series"][8:]
    for lines, style in ((sides[0::2], (28575, False)), (sides[1::2], (9525, True))):
        for s in lines:
            test.assertEqual((s["width"], s["dashed"]), style, s["name"])
        test.assertEqual([s["listed"] for s in lines], [True, False, False, False])
    test.assertEqual([line for s in sides[0::2] for line in side_lines(s["points"])],
                     side_lines([p for line in edges for p in line]))
    test.assertEqual([line for s in sides[1::2] for line in side_lines(s["points"])],
                     side_lines([p for line in free_sides for p in line]))
    for s in drawn["series"]:
        test.assertFalse(s["smooth"], s["name"])
    found = {}
    for s in texts:
        test.assertFalse(s["listed"])
        for x, y, text in s["points"]:
            found[text] = (round(x, 2), round(y, 2), s["place"])
    test.assertEqual(found, {t: (round(x, 2), round(y, 2), held) for t, (x, y, held) in words.items()})
    return drawn
