"""A sheet using the Feniko functions, exported to PDF for the README's
picture (tools/build/screenshot-calc turns it into docs/calc-sheet.png).

    screenshot.py PIPE OXT PDF

Run by /usr/bin/python3 (uno)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import Office, properties  # noqa: E402

# Column A as typed: numbers, a text (the apostrophe keeps "105.30" a text),
# a formula, and amounts that cannot be used.
ROWS = [
    ("105.3", "5000"),
    ("'105.30", "8000.01"),
    ("=0.1+0.2", "3500"),
    ("0.125", "12000.01"),
    ("2.675", "'38500.005"),
    ("100000", "100000"),
    ("100001000", "1e8"),
    ("-12.5", "-12.5"),
    ("abc", "abc"),
]


def main():
    pipe, oxt, pdf = sys.argv[1:4]
    office = Office(pipe)
    office.add_extension(oxt)
    document = office.new_sheet()
    sheet = document.Sheets.getByIndex(0)
    header = ("小写金额", "=RMBCAPITAL(A)", "四舍五入 ROUND(A;2)", "月工资", "=WAGETAX(D)",
              '=WAGETAX(D;"previous")')
    for column, text in enumerate(header):
        cell = sheet.getCellByPosition(column, 0)
        cell.setString(text)
        cell.CharWeight = 150  # bold
    for row, (amount, income) in enumerate(ROWS, 2):
        sheet.getCellRangeByName(f"A{row}").setFormula(amount)
        sheet.getCellRangeByName(f"B{row}").setFormula(f"=RMBCAPITAL(A{row})")
        sheet.getCellRangeByName(f"C{row}").setFormula(f"=ROUND(A{row};2)")
        sheet.getCellRangeByName(f"D{row}").setFormula(income)
        sheet.getCellRangeByName(f"E{row}").setFormula(f"=WAGETAX(D{row})")
        sheet.getCellRangeByName(f"F{row}").setFormula(f'=WAGETAX(D{row};"previous")')
    last = len(ROWS) + 1
    used = sheet.getCellRangeByName(f"A1:F{last}")
    for cell_range in ("A1:F1", f"A1:A{last}", f"C1:F{last}"):
        sheet.getCellRangeByName(cell_range).HoriJustify = 3  # right
    sheet.getCellRangeByName("A1:F1").HoriJustify = 2  # centre
    document.calculateAll()
    columns = sheet.Columns
    for index in range(6):
        columns.getByIndex(index).OptimalWidth = True
        columns.getByIndex(index).Width = columns.getByIndex(index).Width + 300

    # One page the size of the table, so that the picture has no margins to
    # cut off.
    size = used.Size
    style = document.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    margin = 300
    style.HeaderIsOn = False
    style.FooterIsOn = False
    style.LeftMargin = style.RightMargin = style.TopMargin = style.BottomMargin = margin
    style.PrintGrid = True
    style.PrintHeaders = True
    # Room for the row and column headers too; the table is then scaled to
    # the one page.
    style.Width = size.Width + 2 * margin + 1200
    style.Height = size.Height + 2 * margin + 600
    style.ScaleToPagesX = 1
    style.ScaleToPagesY = 1
    sheet.setPrintAreas((used.RangeAddress,))
    document.storeToURL(f"file://{os.path.abspath(pdf)}",
                        properties(FilterName="calc_pdf_Export"))
    document.close(True)
    office.terminate()


if __name__ == "__main__":
    main()
