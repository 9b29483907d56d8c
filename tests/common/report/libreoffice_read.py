#!/usr/bin/env python3
"""Opens the sample reports with LibreOffice, headless, and turns them into PDF: a real
spreadsheet program reads the workbooks and shows the report's values. With REPORT_PAGES set to a
folder, the first pages are also written there as PNG files to look at."""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

samples = Path(sys.argv[1])
soffice = shutil.which("soffice")
if soffice is None:
    print("SKIPPED: LibreOffice (soffice) is not installed; scripts/install-deps installs it.")
    sys.exit(77)

reports = {samples / "rod_ordinary_it" / "RapportoBF.xlsx": ["Necessaria verifica sismica", "Tenacor RX 720"],
           samples / "rod_ordinary_en" / "ReportTR.xlsx": ["Required seismic verification", "Simplified procedure"],
           samples / "bar_ordinary_it" / "RapportoBA.xlsx": ["Numero di barre", "Tenacor ZR LS", "B500(A o B)"],
           samples / "bar_ordinary_en" / "ReportPR.xlsx": ["Number of bars", "Simplified procedure"]}
failures = 0
with tempfile.TemporaryDirectory() as work:
    profile = Path(work) / "profile"
    for report, texts in reports.items():
        out = Path(work) / report.parent.name
        out.mkdir()
        # Started directly with its arguments, no shell; a profile of its own keeps it apart from
        # any LibreOffice the user runs.
        subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to", "pdf",
                        "--outdir", str(out), str(report)], check=True, timeout=240,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pdf = out / (report.stem + ".pdf")
        if not pdf.exists() or not pdf.read_bytes().startswith(b"%PDF"):
            print(f"FAIL: LibreOffice made no PDF of {report}")
            failures += 1
            continue
        if shutil.which("pdftotext"):
            text = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
            for expected in texts:
                if expected not in text:
                    print(f"FAIL: the PDF of {report.name} does not show \"{expected}\"")
                    failures += 1
        pages = os.environ.get("REPORT_PAGES")
        if pages and shutil.which("pdftoppm"):
            Path(pages).mkdir(parents=True, exist_ok=True)
            subprocess.run(["pdftoppm", "-png", "-r", "60", str(pdf), str(Path(pages) / report.parent.name)], check=True)
        print(f"read: {report} -> {pdf.stat().st_size} bytes of PDF")
sys.exit(1 if failures else 0)
