"""Feniko: amounts in Chinese capital numerals, and the income tax on a
monthly wage under the two historical schedules, with the texts the program's
pages show.

    >>> import feniko
    >>> feniko.to_capital("105.30")
    '壹佰零伍元叁角'
    >>> feniko.calculate_tax(5000).figures
    ('5000', '1500', '3', '0', '45', '4955')
    >>> feniko.read_capital("人民币壹仟陆佰捌拾元叁角贰分").amount
    Decimal('1680.32')

Amounts may be str (read exactly as typed), int, decimal.Decimal or float
(read from its shortest text, repr). Every function may be called from
several threads at once, each with a separator of its own.
"""

import dataclasses
import decimal
from typing import Optional, Tuple

from . import _amounts
from . import _contract as _c
from . import _library

__version__ = "1.0.0"

__all__ = [
    "to_capital", "calculate_tax", "TaxResult", "GeneralError", "read_capital", "check_capital",
    "CapitalReading", "CapitalNote", "CapitalCheck", "CapitalTextRefused", "capital_codes",
    "version",
]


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


@dataclasses.dataclass(frozen=True)
class CapitalNote:
    """A finding or a refusal where it was met.

    code: its name, e.g. "optionalZero" (capital_codes() lists them all).
    position: the characters in front of it, from 0 (the end of the text for
        something missing there).
    message: the page's text for it, e.g. "此处须写“零”。".
    """

    code: str
    position: int
    message: str


@dataclasses.dataclass(frozen=True)
class CapitalReading:
    """A capital text that may stand, read back.

    fen: its amount in fen (an int, exact). amount: the same in yuan, a
    decimal.Decimal with two decimals. canonical: the text the converter
    writes for it. findings: what in the text differs from that in a form the
    rules allow, in the order of their positions (empty for the converter's
    own text).
    """

    fen: int
    amount: decimal.Decimal
    canonical: str
    findings: Tuple[CapitalNote, ...]


class CapitalTextRefused(ValueError):
    """A capital text that must not stand: .code ("missingZero" …),
    .position (characters in front of the fault, from 0) and .message (the
    page's text for it, also args[0])."""

    def __init__(self, code, position, message):
        super().__init__(message)
        self.code = code
        self.position = position
        self.message = message


@dataclasses.dataclass(frozen=True)
class CapitalCheck:
    """A figure checked against a capital text.

    kind: "same", "different", "figureUnusable" or "textRefused".
    verdict: the page's verdict line ("大小写金额一致：1680.32 元", …; the
        figure's message when it cannot be used; the refusal's line when the
        text is refused).
    figure_fen, figure_amount, figure_text: the figure's amount in fen and in
        yuan and its capital text (None, None and "" when it cannot be used).
    reading: the text read back (None when it is refused).
    refusal: why the text is refused (None when it is read).
    """

    kind: str
    verdict: str
    figure_fen: Optional[int]
    figure_amount: Optional[decimal.Decimal]
    figure_text: str
    reading: Optional[CapitalReading]
    refusal: Optional[CapitalNote]


def capital_codes():
    """Every finding's and refusal's (name, message, is a refusal), in the
    library's order."""
    return tuple((name, message, code >= _c.FENIKO_CAPITAL_FIRST_REFUSAL)
                 for code, (name, message) in enumerate(_library.capital_codes()))


def _capital_note(note):
    code, position = note
    name, message = _library.capital_codes()[code]
    return CapitalNote(code=name, position=position, message=message)


def _yuan(fen):
    return decimal.Decimal(fen).scaleb(-2)


def _capital_reading(answer):
    """A CapitalReading, or the refusal as a CapitalNote."""
    accepted, fen, canonical, findings, refusal = answer
    if not accepted:
        return _capital_note(refusal)
    return CapitalReading(fen=fen, amount=_yuan(fen), canonical=canonical,
                          findings=tuple(_capital_note(note) for note in findings))


def _capital_text(text):
    if not isinstance(text, str):
        raise TypeError(f"the capital text must be a str, not {type(text).__name__}")
    return _amounts.encoded(text)


def read_capital(text):
    """The amount that the capital text `text` says, as a CapitalReading:
    read_capital("壹仟陆佰捌拾元零叁角贰分").fen == 168032, with the finding
    optionalZero at 7.

    Raises CapitalTextRefused for a text that must not stand (its code,
    position and message), TypeError for a text that is not a str."""
    reading = _capital_reading(_library.read_capital(_capital_text(text)))
    if isinstance(reading, CapitalNote):
        raise CapitalTextRefused(reading.code, reading.position, reading.message)
    return reading


_CHECK_KINDS = {
    _c.FENIKO_CHECK_SAME: "same",
    _c.FENIKO_CHECK_DIFFERENT: "different",
    _c.FENIKO_CHECK_FIGURE_UNUSABLE: "figureUnusable",
    _c.FENIKO_CHECK_TEXT_REFUSED: "textRefused",
}


def check_capital(figure, text, *, separator="."):
    """Whether `figure` (typed as for to_capital: a str, int, Decimal or
    float, the same fen rounding) and the capital text `text` say the same
    amount, as a CapitalCheck. Nothing is raised for an unusable figure or a
    refused text: the kind and the verdict say so.

    Raises TypeError for a figure or a text of another type, and ValueError
    for a separator that could be part of a number."""
    separator = _separator(separator)
    typed = _amounts.amount_text(figure, separator, "the figure")
    kind, fen, texts, answer = _library.check_capital(
        _amounts.encoded(typed), _capital_text(text), separator)
    kind = _CHECK_KINDS[kind]
    usable = kind != "figureUnusable"
    reading = _capital_reading(answer)
    refused = isinstance(reading, CapitalNote)
    return CapitalCheck(
        kind=kind,
        verdict=texts[_c.FENIKO_CHECK_VERDICT],
        figure_fen=fen if usable else None,
        figure_amount=_yuan(fen) if usable else None,
        figure_text=texts[_c.FENIKO_CHECK_FIGURE_TEXT],
        reading=None if refused else reading,
        refusal=reading if refused else None,
    )


def version():
    """The version of the library's engine, e.g. "1.0.0"."""
    return _library.version()
