"""The Calc extension in a real sheet, against feniko-cli (tools/stages/calc).

    sheet_test.py with PIPE WORK OXT CLI
        adds the extension to the office on PIPE, writes the amounts into a
        sheet, compares every function cell with feniko-cli's answer for the
        same text, saves the sheet as .ods and .xlsx into WORK, reloads both
        and compares again, then removes the extension.
    sheet_test.py without PIPE WORK
        in the same profile after a restart: the extension is gone, and the
        saved sheets show what they show where it is not installed.
    sheet_test.py chinese PIPE OXT
        an office whose user interface is Chinese: the functions are typed
        under their Chinese names.

Run by /usr/bin/python3 (uno)."""

import json
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from office import ODS, XLSX, Office  # noqa: E402

IDENTIFIER = "com.example.feniko.calc"

# Calc's error codes as the cell shows them.
VALUE_ERROR = 519  # #VALUE!: the amount cannot be used (the page's message)
INVALID_ARGUMENT = 502  # Err:502: the general error, an unknown schedule
NAME_ERROR = 525  # #NAME?: no such function
FORMULA_ERROR = 4  # com.sun.star.sheet.FormulaResult.ERROR

# The functions, one column each beside the amounts in column A, and the
# capital texts read back from column F.
COLUMNS = (
    ("B", "=RMBCAPITAL(A{row})", "rmb"),
    ("C", "=WAGETAX(A{row})", "tax"),
    ("D", '=WAGETAX(A{row};"previous")', "tax --old"),
    ("E", "=CAPITALAMOUNT(F{row})", "read"),
)
LAST_COLUMN = COLUMNS[-1][0]

# The amounts that have caught converters out, as numbers, as texts and as
# formulas; None leaves the cell empty.
NUMBERS = [105.3, 0.125, 2.675, 100000, 100001000, 12000.01, 1e8, 0, -12.5, 1e13,
           9999999999999.99, 3500, 3500.01, 2000, 2000.01, 8000.01, 0.005, 0.015, 0.01,
           1e-7, 123456789.12, 4500, 38500.005, 83500, 1e16, 1e300, -0.005, 0.1, 10.01]
TEXTS = ["105.30", "105.3", " 105.30 ", " ", "abc", "１", "1０5", "1e8", "-12.5", "0",
         "0.00", "10000000000000", "9999999999999.99", "+5", "1,000", "0.125", "2.675",
         "12000.01", "1e500", "０.5", ".5", "5.", "1e-400", "１００", "¥100", "100元",
         "3500.004", "3500.005", "8000.01", "$", "0x10", "1 000", "NaN", "inf", "--5"]
FORMULAS = ["=0.1+0.2", "=10^13", "=1/3", "=2^53+1", '="105.30"', '=""', "=100000",
            "=SUM(0.1;0.2;0.3)", "=-0.1-0.2", "=1e8+0.01", "=TRUE()", "=3500+0.01"]
BLANKS = 6
RANDOM_ROWS = 2000


# Capital texts for column F beside the generated ones: each refusal, the
# forms the rules allow, and what is no text at all.
CAPITAL_TEXTS = ["壹仟陆佰捌拾元叁角贰分", "人民币壹仟陆佰捌拾元零叁角贰分", "貳萬圓正", "拾万元整",
                 "伍角整", "", " ", "人民币", "一百元整", "壹佰5元整", "壹佰元整。", "壹万贰万元整",
                 "壹佰贰", "壹佰零拾元整", "壹佰拾元整", "壹佰元零伍分整", "壹拾万亿元整", "壹佰元",
                 "陆仟柒元壹角肆分", "零伍分", "壹佰伍角", "壹元整伍角", "105.30",
                 "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"]
CAPITAL_NUMBERS = [105.3, 0]


def capital_texts(cli, count):
    """Column F: each entry ("text" | "number" | "empty", content): the texts
    above, then the converter's texts for random amounts, as written and in
    the other forms the rules allow or refuse. An empty text is a formula's
    (a cell given "" is left empty)."""
    rows = [("text", t) for t in CAPITAL_TEXTS] + [("number", n) for n in CAPITAL_NUMBERS]
    rows.append(("empty", None))
    draw = random.Random(27)
    amounts = [str(round(draw.uniform(0, 10 ** draw.choice((3, 6, 9, 13))), 2))
               for _ in range(count - len(rows))]
    forms = (lambda t: t, lambda t: "人民币" + t, lambda t: t.replace("元", "圆"),
             lambda t: t.replace("整", "正"), lambda t: t.replace("元", "元零", 1),
             lambda t: t.replace("零", "", 1), lambda t: t[1:], lambda t: t[:-1])
    for i, answer in enumerate(cli_answers(cli, "rmb", amounts)):
        rows.append(("text", forms[i % len(forms)](answer[1] if answer[0] == "ok" else "")))
    return [("formula", '=""') if row == ("text", "") else row for row in rows]


def amounts():
    """Column A: each entry ("number" | "text" | "formula" | "empty", content)."""
    rows = [("number", n) for n in NUMBERS] + [("text", t) for t in TEXTS]
    rows += [("formula", f) for f in FORMULAS] + [("empty", None)] * BLANKS
    draw = random.Random(26)
    for i in range(RANDOM_ROWS):
        # Full-length amounts and everyday wages, with 0 to 3 decimals.
        digits = draw.choice((4, 5, 6, 9, 12, 13))
        value = round(draw.uniform(0, 10 ** digits), draw.choice((0, 1, 2, 2, 3)))
        if i % 2:
            text = format(value, f".{draw.choice((0, 2, 3))}f")
            rows.append(("text", text))
        else:
            rows.append(("number", value))
    return rows


def fill_column(sheet, name, rows):
    column = []
    for kind, content in rows:
        if kind == "number":
            column.append((float(content),))
        elif kind == "text":
            column.append((content,))
        else:
            column.append(("",))
    sheet.getCellRangeByName(f"{name}1:{name}{len(rows)}").setDataArray(tuple(column))
    for row, (kind, content) in enumerate(rows, 1):
        if kind == "formula":
            sheet.getCellRangeByName(f"{name}{row}").setFormula(content)
        elif kind == "empty":
            sheet.getCellRangeByName(f"{name}{row}").clearContents(1023)


def fill(sheet, rows, capital_rows):
    last = len(rows)
    fill_column(sheet, "A", rows)
    fill_column(sheet, "F", capital_rows)
    formulas = tuple(tuple(f.format(row=row) for _, f, _ in COLUMNS) for row in range(1, last + 1))
    sheet.getCellRangeByName(f"B1:{LAST_COLUMN}{last}").setFormulaArray(formulas)


def handed_over(sheet, rows):
    """The text feniko-cli gets for each amount: a number as Python's repr of
    the float Calc hands to the add-in (an empty cell is Calc's 0), a text as
    it stands."""
    values = sheet.getCellRangeByName(f"A1:A{len(rows)}").getDataArray()
    texts = []
    for (kind, _), (value,) in zip(rows, values):
        if kind == "empty":
            texts.append(repr(0.0))
        elif isinstance(value, float):
            texts.append(repr(value))
        else:
            texts.append(value)
    return texts


def cli_answers(cli, command, texts):
    for text in texts:
        assert "\n" not in text and "\r" not in text, text
    result = subprocess.run([cli] + command.split() + ["--tsv"], input="".join(t + "\n" for t in texts),
                            capture_output=True, text=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    lines = result.stdout.split("\n")[:-1]
    assert len(lines) == len(texts), (command, len(lines), len(texts), result.stderr)
    return [line.split("\t")[1:] for line in lines]


def expected_cell(command, answer):
    """What the function's cell shows for feniko-cli's answer: ("text", s),
    ("number", x) or ("error", code)."""
    status = answer[0]
    if command == "read":
        if status == "ok":
            return ("number", float(answer[1]))
        return ("error", INVALID_ARGUMENT if status == "number" else VALUE_ERROR)
    if command == "rmb":
        if status == "ok":
            return ("text", answer[1])
        return ("error", VALUE_ERROR if status == "message" else INVALID_ARGUMENT)
    if status == "ok":
        return ("number", float(answer[5]))
    if answer[1] == "请输入有效的金额":
        return ("error", VALUE_ERROR)
    return ("number", 0.0)  # the tax-free notice


def read_answers(cli, sheet, capital_rows):
    """feniko-cli's reading of each text of column F as the sheet holds it; a
    number or an empty cell (Calc hands over 0), which no text is, as
    ["number"]."""
    values = [value for (value,) in
              sheet.getCellRangeByName(f"F1:F{len(capital_rows)}").getDataArray()]
    is_text = [kind in ("text", "formula") for kind, _ in capital_rows]
    answers = iter(cli_answers(cli, "read", [v for v, t in zip(values, is_text) if t]))
    return [next(answers) if text else ["number"] for text in is_text]


def expected(cli, texts, read):
    """Each row's expected cells, from feniko-cli's answers for its text
    (for column E, `read`: its answers for column F)."""
    columns = [[expected_cell(command.split()[0], answer)
                for answer in (read if command == "read" else cli_answers(cli, command, texts))]
               for _, _, command in COLUMNS]
    return [list(line) for line in zip(*columns)]


def shown(sheet, rows):
    """What every function cell shows, as expected_cell describes it."""
    last = len(rows)
    cells = sheet.getCellRangeByName(f"B1:{LAST_COLUMN}{last}")
    result = [[("number", v) if isinstance(v, float) else ("text", v) for v in line]
              for line in cells.getDataArray()]
    # Only the cells with an error are asked for it, one by one.
    for block in cells.queryFormulaCells(FORMULA_ERROR).getRangeAddresses():
        for row in range(block.StartRow, block.EndRow + 1):
            for column in range(block.StartColumn, block.EndColumn + 1):
                error = sheet.getCellByPosition(column, row).getError()
                result[row][column - 1] = ("error", error)
    return result


def compare(label, got, want, texts):
    differences = 0
    for row, (got_line, want_line) in enumerate(zip(got, want)):
        for (column, _, _), g, w in zip(COLUMNS, got_line, want_line):
            if tuple(g) != tuple(w):
                differences += 1
                if differences <= 20:
                    print(f"{label}: {column}{row + 1} for {texts[row]!r}: shows {g}, expected {w}")
    cells = len(got) * len(COLUMNS)
    print(f"{label}: {cells} cells compared, {differences} differences")
    return differences


def formulas_of(sheet, rows):
    return sheet.getCellRangeByName(f"B1:{LAST_COLUMN}{len(rows)}").getFormulaArray()


def with_extension(pipe, work, oxt, cli):
    office = Office(pipe)
    assert IDENTIFIER not in office.extensions(), "the fresh profile has the extension already"
    assert office.add_extension(oxt) == IDENTIFIER
    print(f"added {oxt} to the profile: {office.extensions()}")

    rows = amounts()
    capital_rows = capital_texts(cli, len(rows))
    document = office.new_sheet()
    sheet = document.Sheets.getByIndex(0)
    fill(sheet, rows, capital_rows)
    document.calculateAll()
    texts = handed_over(sheet, rows)
    want = expected(cli, texts, read_answers(cli, sheet, capital_rows))
    got = shown(sheet, rows)
    differences = compare("sheet", got, want, texts)
    formulas = formulas_of(sheet, rows)
    for function in ("RMBCAPITAL", "INCOMETAX", "CAPITALAMOUNT"):
        assert f"COM.EXAMPLE.FENIKO.CALC.FUNCTIONS.{function}(" in str(formulas), function

    for name, filter_name in (("sheet.ods", ODS), ("sheet.xlsx", XLSX)):
        path = os.path.join(work, name)
        office.save(document, path, filter_name)
        reloaded = office.open(path)
        again = reloaded.Sheets.getByIndex(0)
        if formulas_of(again, rows) != formulas:
            differences += 1
            print(f"{name}: the formulas changed on the way, e.g. {formulas_of(again, rows)[0]}")
        reloaded.calculateAll()
        # Calc writes a number into its files with at most 15 significant
        # digits, so an amount typed with more comes back as another number;
        # the functions must answer for the number that came back.
        texts_again = handed_over(again, rows)
        changed = [(a, b) for a, b in zip(texts, texts_again) if a != b]
        if changed:
            print(f"{name}: {len(changed)} amounts came back as other numbers, e.g. "
                  + ", ".join(f"{a} as {b}" for a, b in changed[:3]))
        differences += compare(f"{name} reloaded and recalculated", shown(again, rows),
                               expected(cli, texts_again, read_answers(cli, again, capital_rows)),
                               texts_again)
        reloaded.close(True)
    document.close(True)

    # The results that the files were saved with.
    with open(os.path.join(work, "shown.json"), "w") as out:
        json.dump({"rows": len(rows), "shown": got, "texts": texts}, out)

    office.remove_extension(IDENTIFIER)
    assert IDENTIFIER not in office.extensions(), "the extension is still deployed"
    print("removed the extension from the profile")
    office.terminate()
    return differences


def without_extension(pipe, work):
    """After a restart of the same profile: the extension is gone. A sheet
    that uses the functions keeps its formulas; each of its cells shows the
    result it was saved with or #NAME?, and #NAME? once recalculated."""
    office = Office(pipe)
    assert IDENTIFIER not in office.extensions(), "the extension came back after the restart"
    with open(os.path.join(work, "shown.json")) as saved:
        record = json.load(saved)
    rows = [None] * record["rows"]
    failures = 0
    for name in ("sheet.ods", "sheet.xlsx"):
        want = [[tuple(cell) for cell in line] for line in record["shown"]]
        document = office.open(os.path.join(work, name))
        sheet = document.Sheets.getByIndex(0)
        kept, unknown, other = ({column: 0 for column, _, _ in COLUMNS} for _ in range(3))
        for row, (line, want_line) in enumerate(zip(shown(sheet, rows), want), 1):
            for (column, _, _), cell, saved_cell in zip(COLUMNS, line, want_line):
                if cell == saved_cell:
                    kept[column] += 1
                elif cell == ("error", NAME_ERROR):
                    unknown[column] += 1
                else:
                    other[column] += 1
                    failures += 1
                    print(f"{name}: {column}{row} shows {cell}, saved as {saved_cell}")
        for column, _, command in COLUMNS:
            print(f"{name} opened without the extension, {command}: {kept[column]} cells show "
                  f"the saved result, {unknown[column]} #NAME?, {other[column]} anything else")
        document.calculateAll()
        after = shown(sheet, rows)
        names = sum(cell == ("error", NAME_ERROR) for line in after for cell in line)
        cells = len(after) * len(COLUMNS)
        print(f"{name} recalculated without the extension: {names} of {cells} cells #NAME?")
        failures += cells - names
        formula = sheet.getCellRangeByName("B1").getFormula()
        if "feniko.calc.functions.rmbcapital(" not in formula.lower():
            print(f"{name}: B1 lost its formula: {formula}")
            failures += 1
        document.close(True)
    office.terminate()
    return failures


def chinese(pipe, oxt):
    office = Office(pipe)
    office.add_extension(oxt)
    document = office.new_sheet()
    sheet = document.Sheets.getByIndex(0)
    sheet.getCellRangeByName("A1").setValue(105.3)
    # As a person types them, in the office's language (its argument
    # separator is ",").
    typed = {"B1": ("=人民币大写(A1)", "壹佰零伍元叁角"),
             "C1": ('=工资个税(8000.01,"新版")', "345.002"),
             "D1": ('=工资个税(3000,"旧版")', "75"),
             "E1": ('=大写转小写("人民币壹仟陆佰捌拾元零叁角贰分")', "1680.32")}
    failures = 0
    for address, (formula, _) in typed.items():
        sheet.getCellRangeByName(address).FormulaLocal = formula
    document.calculateAll()
    for address, (formula, want) in typed.items():
        got = sheet.getCellRangeByName(address).getString()
        print(f"Chinese office: {formula} shows {got}")
        failures += got != want
    document.close(True)
    office.terminate()
    return failures


def main():
    phase, pipe = sys.argv[1:3]
    if phase == "with":
        differences = with_extension(pipe, *sys.argv[3:6])
    elif phase == "without":
        differences = without_extension(pipe, sys.argv[3])
    else:
        differences = chinese(pipe, sys.argv[3])
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
