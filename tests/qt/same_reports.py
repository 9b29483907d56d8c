"""Compares the reports that the same flows wrote under two process locales.

Usage: same_reports.py FIRST SECOND [LOCALES]. FIRST and SECOND each hold one folder per flow, the
flow's program folder, whose rapporti/*.xlsx are compared part by part (the sheets, the charts,
the shared texts, the styles): only the document's creation time may differ. With LOCALES, the
folder of the locales the second run was given, the script first checks that its Italian locale
really writes a decimal comma, so that a missing locale cannot make the runs alike.
"""
import locale
import os
import sys
import zipfile
from pathlib import Path

# The creation and change times of the document; every other part is written from the design.
TIMED_PARTS = {"docProps/core.xml"}


def check_italian_locale(folder):
    os.environ["LOCPATH"] = folder
    try:
        locale.setlocale(locale.LC_NUMERIC, "it_IT.UTF-8")
    except locale.Error as error:
        sys.exit(f"the Italian locale in {folder} cannot be used: {error}")
    point = locale.localeconv()["decimal_point"]
    locale.setlocale(locale.LC_NUMERIC, "C")
    if point != ",":
        sys.exit(f"the Italian locale in {folder} writes {point!r}, not a decimal comma")


def reports(folder):
    found = sorted(folder.glob("*/rapporti/*.xlsx"))
    return {str(path.relative_to(folder)): path for path in found}


def differences(first, second):
    with zipfile.ZipFile(first) as a, zipfile.ZipFile(second) as b:
        names_a, names_b = set(a.namelist()), set(b.namelist())
        if names_a != names_b:
            yield f"parts {sorted(names_a ^ names_b)} are in one workbook only"
        for name in sorted(names_a & names_b - TIMED_PARTS):
            if a.read(name) != b.read(name):
                yield f"{name} differs"


def main():
    first, second = Path(sys.argv[1]), Path(sys.argv[2])
    if len(sys.argv) > 3:
        check_italian_locale(sys.argv[3])
    a, b = reports(first), reports(second)
    if not a:
        sys.exit(f"no report in {first}")
    if a.keys() != b.keys():
        sys.exit(f"the runs wrote different reports: {sorted(a.keys() ^ b.keys())}")
    failures = [f"{name}: {d}" for name in sorted(a) for d in differences(a[name], b[name])]
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} parts differ between the two locales")
    print(f"{len(a)} reports alike under both locales")


if __name__ == "__main__":
    main()
