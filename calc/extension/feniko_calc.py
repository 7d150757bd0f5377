# The Feniko cell functions for LibreOffice Calc: a Python UNO add-in over
# the feniko module, which the extension carries in pythonpath/ with the
# engine's library for each platform it supports.
#
# Calc hands a number cell (or a formula's number, or an empty cell, which
# Calc reads as 0) to an `any` argument as a float and a text cell as the
# text typed. The feniko module reads a float from its shortest round-trip
# text, which is the number as the user typed it: 105.3, not the binary
# value's 105.2999….
#
# What the cell shows when the engine has no answer:
#   #VALUE!   the amount cannot be used: the page's message, e.g.
#             "请检查输入的小写金额是否有效。" or "请输入有效的金额"
#   Err:502   the page's general error (a negative amount, one beyond the
#             converter's range), or a schedule other than those named below
# Calc turns an IllegalArgumentException into Err:502 (invalid argument) and
# any other exception into #VALUE!; the message of either is the page's text.
#
# Reading a capital text back (the amount in yuan as a number):
#   #VALUE!   the text must not stand (an empty text among them): the
#             message of its refusal, e.g. "此处须写“零”。"
#   Err:502   a number, or an empty cell (which Calc hands over as 0): a
#             capital amount is a text, and a number read as one would
#             pass a blank row off as an amount

import gc
import os
import sys

import unohelper
from com.example.feniko.calc import XFenikoFunctions
from com.sun.star.lang import IllegalArgumentException, XServiceName
from com.sun.star.uno import RuntimeException

IMPLEMENTATION_NAME = "com.example.feniko.calc.Functions"
SERVICE_NAME = "com.sun.star.sheet.AddIn"

# The extension's own copy of the module comes first, ahead of any feniko
# that the office's Python may have installed elsewhere.
_PYTHONPATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pythonpath")
if _PYTHONPATH not in sys.path:
    sys.path.insert(0, _PYTHONPATH)

import feniko  # noqa: E402  (needs the path above)

# The schedule argument: left out, or one of these names (English or as the
# calculator pages are named).
SCHEDULES = {
    "current": "current",
    "previous": "previous",
    "新版": "current",
    "旧版": "previous",
}


# Where the tax stands among the six figures of a result (income, taxable
# income, rate, quick deduction, tax, income after tax).
TAX_FIGURE = 4


def schedule_of(argument):
    if argument is None:
        return "current"
    if isinstance(argument, str):
        schedule = SCHEDULES.get(argument.strip().lower())
        if schedule is not None:
            return schedule
    raise IllegalArgumentException(
        'The schedule is "current" (新版) or "previous" (旧版), or left out.', None, 1)


def office_decimal_separator(ctx):
    """The decimal separator of the office's locale (Tools > Options >
    Language Settings), which is how a user types a text amount; "." when it
    cannot be found or is one that amounts cannot use."""
    try:
        from com.sun.star.beans import PropertyValue
        from com.sun.star.lang import Locale

        provider = ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", ctx)

        def setting(path, name):
            node = PropertyValue()
            node.Name, node.Value = "nodepath", path
            access = provider.createInstanceWithArguments(
                "com.sun.star.configuration.ConfigurationAccess", (node,))
            return access.getByName(name)

        tag = setting("/org.openoffice.Setup/L10N", "ooSetupSystemLocale") or \
            setting("/org.openoffice.System/L10N", "Locale")
        parts = tag.replace("_", "-").split("-")
        locale = Locale(parts[0], parts[1] if len(parts) > 1 else "", "")
        data = ctx.ServiceManager.createInstanceWithContext("com.sun.star.i18n.LocaleData", ctx)
        separator = data.getLocaleItem(locale).decimalSeparator
        feniko.to_capital("1", separator=separator)
        return separator
    except Exception:
        return "."


class Functions(unohelper.Base, XFenikoFunctions, XServiceName):
    def __init__(self, ctx):
        self.ctx = ctx
        self.separator = office_decimal_separator(ctx)

    def getServiceName(self):
        return IMPLEMENTATION_NAME

    def amount(self, argument):
        """The cell's content as the module takes it: a number as the float
        itself (read from its shortest text, whose separator is always "."),
        a text as typed, in the office's separator."""
        if isinstance(argument, float):
            return argument, "."
        if isinstance(argument, str):
            return argument, self.separator
        # A range or an array where one amount belongs.
        raise RuntimeException("请检查输入的小写金额是否有效。", None)

    def rmbCapital(self, amount):
        value, separator = self.amount(amount)
        try:
            return feniko.to_capital(value, separator=separator)
        except ValueError as error:
            raise RuntimeException(error.args[0], None)
        except feniko.GeneralError as error:
            raise IllegalArgumentException(error.args[0], None, 0)

    def incomeTax(self, income, schedule):
        value, separator = self.amount(income)
        try:
            result = feniko.calculate_tax(value, schedule_of(schedule), separator=separator)
        except ValueError as error:
            raise RuntimeException(error.args[0], None)
        except feniko.GeneralError as error:
            raise IllegalArgumentException(error.args[0], None, 0)
        if result.kind == "taxFree":
            return 0.0
        # The figure is written with the separator the amount was read with.
        return float(result.figures[TAX_FIGURE].replace(separator, "."))

    def capitalAmount(self, text):
        if not isinstance(text, str):
            raise IllegalArgumentException(
                "A capital amount is a text, such as 壹佰零伍元叁角; this cell holds a number or "
                "nothing.", None, 0)
        try:
            reading = feniko.read_capital(text)
        except feniko.CapitalTextRefused as refused:
            raise RuntimeException(refused.message, None)
        # The nearest double to the exact amount, as Calc reads "1680.32".
        return float(reading.amount)


# A recalculation calls the functions once a cell, and Python's full garbage
# collections, which walk every object the office's Python holds, took a
# third of the time of 2·10^4 cells (bench/calc/bench.py). What is loaded by
# now lives as long as the office: it is left out of those walks.
gc.freeze()

g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(Functions, IMPLEMENTATION_NAME, (SERVICE_NAME,))
