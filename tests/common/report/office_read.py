#!/usr/bin/env python3
"""Opens one report workbook with LibreOffice, headless, and turns it into PDF: a real spreadsheet
program reads the workbook and prints the given texts. Usage:
    office_read.py WORKBOOK [--italian|--english] [--template TEMPLATE.json] TEXT...
--italian prints with Italian regional settings (decimal commas), --english (the default) with
English ones. --template checks the pages
against the report's template: every block of a check (a heading of column A and the rows below it)
stands on one page, and nothing outside a sheet's print area (the plan's points) is printed.
With REPORT_PAGES set to a folder, the pages are also written there as PNG files to look at."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

args = sys.argv[1:]
italian = "--italian" in args
args = [a for a in args if a not in ("--italian", "--english")]
template = None
if "--template" in args:
    at = args.index("--template")
    template = json.loads(Path(args[at + 1]).read_text(encoding="utf-8"))
    del args[at:at + 2]
report = Path(args[0])
texts = args[1:]
soffice = shutil.which("soffice")
if soffice is None:
    print("SKIPPED: LibreOffice (soffice) is not installed; scripts/install-deps installs it.")
    sys.exit(77)
if not report.exists():
    print(f"FAIL: no workbook {report}")
    sys.exit(1)

LOCALE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>it-IT</value></prop></item>
</oor:items>
"""


def cell_row(cell):
    return int(re.sub(r"^[A-Z]+", "", cell))


def in_area(cell, area):
    first, last = area.split(":")
    col = lambda ref: re.match(r"[A-Z]+", ref).group(0)
    key = lambda c: (len(c), c)
    return (cell_row(first) <= cell_row(cell) <= cell_row(last)
            and key(col(first)) <= key(col(cell)) <= key(col(last)))


def blocks(sheet):
    """The blocks of a sheet: (heading, text of its last row), in row order, whether printed, and
    whether the program fills the heading, which then begins with the template's text."""
    column_a = {cell_row(c["cell"]): c for c in sheet.get("cells", []) if re.match(r"A\d+$", c["cell"])}
    fields = {f["range"] for f in sheet.get("fields", [])}
    area = sheet.get("page", {}).get("printArea")
    for row in sorted(column_a):
        cell = column_a[row]
        if cell.get("style") != "heading" or not cell.get("text"):
            continue
        last = row
        while column_a.get(last + 1, {}).get("text"):
            last += 1
        printed = area is None or in_area(cell["cell"], area)
        yield cell["text"], column_a[last]["text"], printed, cell["cell"] in fields


def check_pages(pages):
    """Failures of the block and print-area rules over the printed pages, in sheet order."""
    failures = []
    lines = [[line.strip() for line in text.splitlines()] for text in pages]
    page = 0
    for sheet in template["sheets"]:
        for heading, last, printed, filled in blocks(sheet):
            def heads(line):
                return line == heading or (filled and line.startswith(heading + " "))
            found = [i for i, shown in enumerate(lines) if any(heads(line) for line in shown)]
            if not printed:
                if found:
                    failures.append(f"\"{heading}\" lies outside the print area but is printed")
                continue
            after = [i for i in found if i >= page]
            if not after:
                failures.append(f"\"{heading}\" ({sheet['name']}) is not printed")
                continue
            page = after[0]
            shown = lines[page]
            start = next(i for i, line in enumerate(shown) if heads(line))
            if last not in shown[start:]:
                failures.append(f"the block \"{heading}\" ({sheet['name']}) goes on past page {page + 1}")
    return failures


failures = 0
with tempfile.TemporaryDirectory() as work:
    profile = Path(work) / "profile"
    if italian:
        (profile / "user").mkdir(parents=True)
        (profile / "user" / "registrymodifications.xcu").write_text(LOCALE, encoding="utf-8")
    # Started directly with its arguments, no shell; a profile of its own keeps it apart from any
    # LibreOffice the user runs.
    subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to", "pdf",
                    "--outdir", work, str(report)], check=True, timeout=240,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pdf = Path(work) / (report.stem + ".pdf")
    if not pdf.exists() or not pdf.read_bytes().startswith(b"%PDF"):
        print(f"FAIL: LibreOffice made no PDF of {report}")
        sys.exit(1)
    if shutil.which("pdftotext"):
        shown = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
        for expected in texts:
            if expected not in shown:
                print(f"FAIL: the PDF of {report.name} does not show \"{expected}\"")
                failures += 1
        if template is not None:
            for failure in check_pages(shown.split("\f")):
                print(f"FAIL: {report.name}: {failure}")
                failures += 1
    pages = os.environ.get("REPORT_PAGES")
    if pages and shutil.which("pdftoppm"):
        Path(pages).mkdir(parents=True, exist_ok=True)
        subprocess.run(["pdftoppm", "-png", "-r", "60", str(pdf), str(Path(pages) / report.parent.parent.name)],
                       check=True)
    print(f"read: {report} -> {pdf.stat().st_size} bytes of PDF")
sys.exit(1 if failures else 0)
