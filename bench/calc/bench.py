"""Recalculating 10^5 cells of RMBCAPITAL beside the same cells with Calc's
own capital-numeral format, TEXT(A1;"[DBNum2][$-804]General"), in the same
office and run; prints the ratio (bench/calc/run, run by ./dev bench).

The feniko module's own time for the same amounts, called from Python
without the office, is printed too: the rest of the add-in's time is what
Calc and the Python UNO bridge cost per call.

    bench.py PIPE OXT [CELLS]

Run by /usr/bin/python3 (uno), with the feniko module of the extension."""

import os
import random
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "calc"))
from office import Office  # noqa: E402

ROUNDS = 3

FORMULAS = {
    "RMBCAPITAL": "=RMBCAPITAL(A{row})",
    "Calc's TEXT [DBNum2]": '=TEXT(A{row};"[DBNum2][$-804]General")',
}


def amounts(count):
    # Full-length amounts, as on cheques and invoices: 1 to 13 integer digits
    # (most of them long), fen included.
    draw = random.Random(5)
    return [draw.randrange(10 ** draw.choice((3, 7, 9, 11, 13, 13, 15))) / 100 for _ in range(count)]


def sheet_with(office, values, formula):
    document = office.new_sheet()
    sheet = document.Sheets.getByIndex(0)
    last = len(values)
    sheet.getCellRangeByName(f"A1:A{last}").setDataArray(tuple((v,) for v in values))
    sheet.getCellRangeByName(f"B1:B{last}").setFormulaArray(
        tuple((formula.format(row=row),) for row in range(1, last + 1)))
    return document


def recalculation_seconds(document):
    started = time.perf_counter()
    document.calculateAll()
    return time.perf_counter() - started


def module_seconds(extension_tree, values):
    sys.path.insert(0, os.path.join(extension_tree, "pythonpath"))
    import feniko

    started = time.perf_counter()
    for value in values:
        feniko.to_capital(value)
    return time.perf_counter() - started


def main():
    pipe, extension_tree = sys.argv[1:3]
    cells = int(sys.argv[3]) if len(sys.argv) > 3 else 100_000
    office = Office(pipe)
    office.add_extension(os.path.join(extension_tree, "..", "feniko.oxt"))
    values = amounts(cells)
    documents = {name: sheet_with(office, values, formula) for name, formula in FORMULAS.items()}
    times = {name: [] for name in FORMULAS}
    # Alternating rounds, so that neither gets a quieter machine.
    for _ in range(ROUNDS):
        for name, document in documents.items():
            times[name].append(recalculation_seconds(document))
    for document in documents.values():
        document.close(True)
    office.terminate()

    module = module_seconds(extension_tree, values)
    print(f"recalculating {cells} cells, median of {ROUNDS} rounds:")
    medians = {name: statistics.median(t) for name, t in times.items()}
    for name, seconds in medians.items():
        print(f"  {name:22} {seconds:8.3f} s  {seconds / cells * 1e6:7.2f} µs per cell")
    print(f"  {'feniko module alone':22} {module:8.3f} s  {module / cells * 1e6:7.2f} µs per cell"
          " (Python, no office)")
    ours, peer = medians["RMBCAPITAL"], medians["Calc's TEXT [DBNum2]"]
    print(f"ratio RMBCAPITAL / TEXT: {ours / peer:.2f}")
    print(f"per call beyond the module (Calc's add-in call and the Python UNO bridge): "
          f"{(ours - module) / cells * 1e6:.2f} µs")


if __name__ == "__main__":
    main()
