"""Feniko: amounts in Chinese capital numerals, and the income tax on a
monthly wage under the two historical schedules, with the texts the program's
pages show.

    >>> import feniko
    >>> feniko.to_capital("105.30")
    '壹佰零伍元叁角'
    >>> feniko.calculate_tax(5000).figures
    ('5000', '1500', '3', '0', '45', '4955')

Amounts may be str (read exactly as typed), int, decimal.Decimal or float
(read from its shortest text, repr). Every function may be called from
several threads at once, each with a separator of its own.
"""

import dataclasses
from typing import Tuple

from . import _amounts
from . import _contract as _c
from . import _library

__version__ = "1.0.0"

__all__ = ["to_capital", "calculate_tax", "TaxResult", "GeneralError", "version"]


class GeneralError(Exception):
    """A failure that the program shows in its general error display (a
    negative amount, one beyond the range of the capital text); args[0] is
    the text shown, e.g. "金额超出转换范围(最大 9999999999999.99 元)"."""


def _separator(separator):
    if not isinstance(separator, str):
        raise TypeError(f"the separator must be a str, not {type(separator).__name__}")
    return separator


def to_capital(amount, *, separator="."):
    """The capital text of `amount` ("" for 0 fen), as the conversion page
    writes it: to_capital("105.30") == "壹佰零伍元叁角".

    Raises ValueError with the page's message ("请检查输入的小写金额是否有效。")
    for an amount that cannot be used, GeneralError for a negative amount
    or one beyond the range, TypeError for an amount of another type, and
    ValueError for a separator that could be part of a number."""
    separator = _separator(separator)
    typed = _amounts.amount_text(amount, separator, "the amount")
    kind, text = _library.to_capital(_amounts.encoded(typed), separator)
    if kind == _c.FENIKO_INVALID_AMOUNT:
        raise ValueError(text)
    if kind == _c.FENIKO_GENERAL_ERROR:
        raise GeneralError(text)
    return text


@dataclasses.dataclass(frozen=True)
class TaxResult:
    """A calculator page's answer.

    kind: "result", or "taxFree" when the income is at or below the threshold.
    lines: the six result texts ("收入金额：5000 元" … "税后收入：4955 元"); the
        page's zero texts ("收入金额：0.00元" …) when tax-free.
    figures: the six bare figures behind the lines: income, taxable income,
        rate in percent, quick deduction, tax, income after tax
        (("5000", "1500", "3", "0", "45", "4955")); six "" when tax-free.
    message: "" for a result, the page's notice when tax-free.
    """

    kind: str
    lines: Tuple[str, ...]
    figures: Tuple[str, ...]
    message: str

    income = property(lambda self: self.figures[0], doc="The income, as typed.")
    taxable_income = property(lambda self: self.figures[1], doc="The income above the threshold.")
    rate = property(lambda self: self.figures[2], doc="The rate in percent.")
    quick_deduction = property(lambda self: self.figures[3], doc="The quick deduction in yuan.")
    tax = property(lambda self: self.figures[4], doc="The tax in yuan.")
    income_after_tax = property(lambda self: self.figures[5], doc="The income after tax.")


_SCHEDULES = {"current": _c.FENIKO_SCHEDULE_CURRENT, "previous": _c.FENIKO_SCHEDULE_PREVIOUS}
_TAX_KINDS = {_c.FENIKO_RESULT: "result", _c.FENIKO_TAX_FREE: "taxFree"}


def calculate_tax(income, schedule="current", *, separator="."):
    """What the calculator page of `schedule` ("current": threshold 3500 yuan;
    "previous": 2000 yuan) shows for `income`, as a TaxResult.

    Raises ValueError with the page's message ("请输入有效的金额") for an
    income that cannot be used, ValueError for an unknown schedule or a
    separator that could be part of a number, TypeError for an income of
    another type."""
    separator = _separator(separator)
    if not isinstance(schedule, str) or schedule not in _SCHEDULES:
        raise ValueError(f"the schedule must be 'current' or 'previous', not {schedule!r}")
    typed = _amounts.amount_text(income, separator, "the income")
    kind, texts = _library.calculate_tax(_amounts.encoded(typed), _SCHEDULES[schedule], separator)
    if kind == _c.FENIKO_INVALID_AMOUNT:
        raise ValueError(texts[_c.FENIKO_TAX_MESSAGE])
    lines = _c.FENIKO_TAX_FIRST_LINE
    figures = _c.FENIKO_TAX_FIRST_FIGURE
    count = _c.FENIKO_TAX_LINE_COUNT
    return TaxResult(
        kind=_TAX_KINDS[kind],
        lines=texts[lines:lines + count],
        figures=texts[figures:figures + count],
        message=texts[_c.FENIKO_TAX_MESSAGE],
    )


def version():
    """The version of the library's engine, e.g. "1.0.0"."""
    return _library.version()
