"""An amount as the text the page reads.

A str is read exactly as typed. A number becomes the text a person would have
typed for it, with the caller's decimal separator in place of ".": an int its
digits, a Decimal its exact text (str), and a float its shortest round-trip
text (repr), since a spreadsheet cell holding 105.3 holds the double nearest
105.3, whose exact expansion (105.2999999999999971578...) nobody typed.
repr switches to exponent form from 1e16 up and below 1e-04 ("1e+16",
"1e-05"), which the page reads as the same number: 1e+16 is beyond the range
(the general error), 1e-05 is 0 fen.
"""

import decimal
import numbers

# Python 3.11 and later turn at most this many digits into text at once
# (sys.get_int_max_str_digits); larger ints are written in parts of it.
_DIGITS_AT_ONCE = 1000


def _int_text(value):
    try:
        return int.__repr__(value)
    except ValueError:
        pass
    sign = "-" if value < 0 else ""
    value = abs(value)
    parts = []
    while value:
        value, low = divmod(value, 10**_DIGITS_AT_ONCE)
        parts.append(f"{low:0{_DIGITS_AT_ONCE}d}")
    return sign + "".join(reversed(parts)).lstrip("0")


def _describe(value):
    return type(value).__name__


def amount_text(amount, separator, what):
    """The text of `amount` as typed with `separator`; TypeError for other types."""
    # The common types first, by their exact type: a check against the
    # abstract number types costs more than the call into the library.
    kind = type(amount)
    if kind is str:
        return amount
    if kind is float:
        return float.__repr__(amount).replace(".", separator)
    if kind is int:
        return _int_text(amount)
    if isinstance(amount, str):
        return amount
    if isinstance(amount, bool) or not isinstance(amount, (numbers.Integral, decimal.Decimal, float)):
        raise TypeError(
            f"{what} must be a str, an int, a decimal.Decimal or a float, not {_describe(amount)}")
    if isinstance(amount, numbers.Integral):
        return _int_text(int(amount))
    text = str(amount) if isinstance(amount, decimal.Decimal) else float.__repr__(amount)
    return text.replace(".", separator)


def encoded(text):
    """UTF-8 bytes; a lone surrogate passes as its bytes, which the page refuses."""
    return text.encode("utf-8", "surrogatepass")
