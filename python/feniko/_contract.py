"""The C interface as capi/feniko.h declares it, written once on this side.

The names are the header's own; tests/test_contract.py reads the header and
fails when a value or a function's parameters here differ from it.
"""

import ctypes

FENIKO_INTERFACE_VERSION = 1

# feniko_status: what a call did.
FENIKO_OK = 0
FENIKO_BUFFER_TOO_SMALL = 1
FENIKO_UNUSABLE_SEPARATOR = 2
FENIKO_INVALID_ARGUMENT = 3
FENIKO_OUT_OF_MEMORY = 4
FENIKO_INTERNAL_ERROR = 5

# feniko_kind: what the page made of the amount.
FENIKO_RESULT = 0
FENIKO_INVALID_AMOUNT = 1
FENIKO_GENERAL_ERROR = 2
FENIKO_TAX_FREE = 3

# feniko_schedule.
FENIKO_SCHEDULE_CURRENT = 0
FENIKO_SCHEDULE_PREVIOUS = 1

# Where the texts of a calculator page's answer lie.
FENIKO_TAX_LINE_COUNT = 6
FENIKO_TAX_TEXT_COUNT = 13
FENIKO_TAX_FIRST_LINE = 0
FENIKO_TAX_FIRST_FIGURE = 6
FENIKO_TAX_MESSAGE = 12

# feniko_capital_code: the findings and refusals of a capital text read back,
# in the library's order (their names and messages come from the library).
FENIKO_CAPITAL_CURRENCY_PREFIX = 0
FENIKO_CAPITAL_YUAN_VARIANT = 1
FENIKO_CAPITAL_TRADITIONAL_FORM = 2
FENIKO_CAPITAL_ZHENG_VARIANT = 3
FENIKO_CAPITAL_OPTIONAL_ZERO = 4
FENIKO_CAPITAL_WHOLE_AFTER_JIAO = 5
FENIKO_CAPITAL_LEADING_SHI = 6
FENIKO_CAPITAL_EMPTY = 7
FENIKO_CAPITAL_INVALID_UTF8 = 8
FENIKO_CAPITAL_FORBIDDEN_CHARACTER = 9
FENIKO_CAPITAL_UNKNOWN_CHARACTER = 10
FENIKO_CAPITAL_UNIT_OUT_OF_ORDER = 11
FENIKO_CAPITAL_DIGIT_WITHOUT_UNIT = 12
FENIKO_CAPITAL_ZERO_BEFORE_UNIT = 13
FENIKO_CAPITAL_UNIT_WITHOUT_DIGIT = 14
FENIKO_CAPITAL_WHOLE_AFTER_FEN = 15
FENIKO_CAPITAL_OUT_OF_RANGE = 16
FENIKO_CAPITAL_MISSING_WHOLE = 17
FENIKO_CAPITAL_MISSING_ZERO = 18
FENIKO_CAPITAL_STRAY_ZERO = 19
FENIKO_CAPITAL_MISSING_YUAN = 20
FENIKO_CAPITAL_TEXT_AFTER_WHOLE = 21
FENIKO_CAPITAL_CODE_COUNT = 22
FENIKO_CAPITAL_FIRST_REFUSAL = 7

# feniko_check_kind: what checking a figure against a capital text found.
FENIKO_CHECK_SAME = 0
FENIKO_CHECK_DIFFERENT = 1
FENIKO_CHECK_FIGURE_UNUSABLE = 2
FENIKO_CHECK_TEXT_REFUSED = 3

# Where the texts of a check's answer lie.
FENIKO_CHECK_TEXT_COUNT = 3
FENIKO_CHECK_VERDICT = 0
FENIKO_CHECK_FIGURE_TEXT = 1
FENIKO_CHECK_CANONICAL = 2

_size = ctypes.c_size_t
_text = ctypes.c_char_p
_int = ctypes.c_int



class CapitalNote(ctypes.Structure):
    _fields_ = [("code", _int), ("position", _size)]


class CapitalReading(ctypes.Structure):
    _fields_ = [("accepted", _int), ("fen", ctypes.c_uint64), ("finding_count", _size),
                ("refusal", CapitalNote)]


class CapitalCheck(ctypes.Structure):
    _fields_ = [("kind", _int), ("figure_fen", ctypes.c_uint64), ("reading", CapitalReading)]


# The header's structures by their C names.
STRUCTURES = {
    "feniko_capital_note": CapitalNote,
    "feniko_capital_reading": CapitalReading,
    "feniko_capital_check": CapitalCheck,
}

# Each function: its result type and its parameters' types, in order.
FUNCTIONS = {
    "feniko_to_capital": (
        _int,
        [_text, _size, _text, _size, ctypes.POINTER(_int), ctypes.c_void_p, _size,
         ctypes.POINTER(_size)],
    ),
    "feniko_calculate_tax": (
        _int,
        [_text, _size, _int, _text, _size, ctypes.POINTER(_int), ctypes.c_void_p, _size,
         ctypes.POINTER(_size), ctypes.POINTER(_size)],
    ),
    "feniko_capital_code_name": (_text, [_int]),
    "feniko_capital_code_message": (_text, [_int]),
    "feniko_read_capital": (
        _int,
        [_text, _size, ctypes.POINTER(CapitalReading), ctypes.c_void_p, _size,
         ctypes.POINTER(_size), ctypes.POINTER(CapitalNote), _size],
    ),
    "feniko_check_capital": (
        _int,
        [_text, _size, _text, _size, _text, _size, ctypes.POINTER(CapitalCheck), ctypes.c_void_p,
         _size, ctypes.POINTER(_size), ctypes.POINTER(_size), ctypes.POINTER(CapitalNote), _size],
    ),
    "feniko_version": (_text, []),
    "feniko_interface_version": (_int, []),
}


def declare(library):
    """Gives each function of the loaded library its result and parameter types."""
    for name, (result, parameters) in FUNCTIONS.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = parameters
    return library
