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

_size = ctypes.c_size_t
_text = ctypes.c_char_p
_int = ctypes.c_int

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
