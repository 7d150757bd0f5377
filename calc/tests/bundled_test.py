"""The Calc extension as the Debian package installs it (tools/stages/package):
the office on PIPE finds it among the extensions that packages bring, and a
sheet answers with it.

Run by /usr/bin/python3 (uno)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from office import Office  # noqa: E402


def main():
    office = Office(sys.argv[1])
    try:
        bundled = office.extensions("bundled")
        assert "com.example.feniko.calc" in bundled, f"bundled extensions: {bundled}"
        document = office.new_sheet()
        sheet = document.Sheets.getByIndex(0)
        sheet.getCellRangeByName("A1").setValue(105.3)
        sheet.getCellRangeByName("B1").setFormula("=RMBCAPITAL(A1)")
        sheet.getCellRangeByName("C1").setFormula('=WAGETAX(8000.01;"current")')
        document.calculateAll()
        got = (sheet.getCellRangeByName("B1").getString(), sheet.getCellRangeByName("C1").getValue())
        assert got == ("壹佰零伍元叁角", 345.002), got
        document.close(True)
        print(f"ok: LibreOffice lists the packaged extension and answers {got}")
    finally:
        office.terminate()


if __name__ == "__main__":
    main()
