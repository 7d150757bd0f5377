"""Finding and loading the shared library, and calling it.

The library lies beside this module in lib/<platform>/ (libfeniko.so.1 or
feniko.dll); the environment variable FENIKO_LIBRARY, naming a library file,
takes its place (tests from a build tree do that). It is loaded on the first
call, once for all threads.
"""

import ctypes
import os
import platform
import struct
import sys
import threading

from . import _contract as c

# The platform folders and the library's file name in each.
LIBRARY_FILES = {
    "linux-x86_64": "libfeniko.so.1",
    "linux-aarch64": "libfeniko.so.1",
    "windows-x86_64": "feniko.dll",
}

# Room for every answer but a general error's text quoting a long amount.
_FIRST_BUFFER_SIZE = 1024
# Room for the findings of any text the rules accept but the longest.
_FIRST_NOTE_COUNT = 16


def platform_folder():
    """This interpreter's folder under lib/, or None where no library is built."""
    if struct.calcsize("P") != 8:
        return None
    machine = platform.machine().lower()
    if sys.platform.startswith("linux"):
        if machine in ("x86_64", "amd64"):
            return "linux-x86_64"
        if machine in ("aarch64", "arm64"):
            return "linux-aarch64"
    elif sys.platform == "win32" and machine in ("amd64", "x86_64"):
        return "windows-x86_64"
    return None


def library_path():
    """The library file this module loads."""
    override = os.environ.get("FENIKO_LIBRARY")
    if override:
        return override
    folder = platform_folder()
    if folder is None:
        raise OSError(
            "feniko: no library is built for this platform "
            f"({sys.platform}, {platform.machine()}, {8 * struct.calcsize('P')}-bit Python)")
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "lib", folder, LIBRARY_FILES[folder])


def _load():
    path = library_path()
    if not os.path.isfile(path):
        raise OSError(f"feniko: the library {path} is missing")
    library = c.declare(ctypes.CDLL(path))
    found = library.feniko_interface_version()
    if found != c.FENIKO_INTERFACE_VERSION:
        raise OSError(
            f"feniko: {path} has interface version {found}, "
            f"this module needs {c.FENIKO_INTERFACE_VERSION}")
    return library


_loaded = None
_loading = threading.Lock()


def library():
    """The loaded library (loaded on the first call)."""
    global _loaded
    if _loaded is None:
        with _loading:
            if _loaded is None:
                _loaded = _load()
    return _loaded


class _Buffers(threading.local):
    """Each thread's answer buffer and out-parameters, kept from call to call."""

    def __init__(self):
        self.kind = ctypes.c_int()
        self.needed = ctypes.c_size_t()
        self.ends = (ctypes.c_size_t * c.FENIKO_TAX_TEXT_COUNT)()
        self.check = c.CapitalCheck()
        self.check_ref = ctypes.byref(self.check)
        self.reading_ref = ctypes.byref(self.check.reading)
        self.grow_notes(_FIRST_NOTE_COUNT)
        self.kind_ref = ctypes.byref(self.kind)
        self.needed_ref = ctypes.byref(self.needed)
        self.grow(_FIRST_BUFFER_SIZE)

    def grow(self, size):
        self.text = ctypes.create_string_buffer(size)
        self.size = size

    def grow_notes(self, count):
        self.notes = (c.CapitalNote * count)()
        self.note_count = count


_buffers = _Buffers()


def _failed(status, separator):
    if status == c.FENIKO_UNUSABLE_SEPARATOR:
        return ValueError(
            f"the decimal separator {separator!r} cannot be told from a number: it must be one "
            "character that is not a digit, '+', '-', 'e', 'E', white space or a control "
            "character")
    if status == c.FENIKO_OUT_OF_MEMORY:
        return MemoryError("feniko: out of memory")
    return RuntimeError(f"feniko: the library failed (status {status})")


def _text(data, start, end):
    # The library's answers are well-formed UTF-8, whatever the bytes typed.
    return data[start:end].decode("utf-8")


def _pieces(b, count):
    """The first `count` texts of the answer, laid one after another, text i
    ending at ends[i]."""
    data = b.text[:b.needed.value]
    ends = list(b.ends)[:count]
    starts = [0] + ends[:-1]
    return tuple(_text(data, s, e) for s, e in zip(starts, ends))


def to_capital(typed, separator):
    """The page's kind and answer for the UTF-8 amount `typed`."""
    function = library().feniko_to_capital
    b = _buffers
    sep = separator.encode("utf-8", "surrogatepass")
    while True:
        status = function(typed, len(typed), sep, len(sep), b.kind_ref, b.text, b.size,
                          b.needed_ref)
        if status == c.FENIKO_BUFFER_TOO_SMALL:
            b.grow(b.needed.value)
            continue
        if status != c.FENIKO_OK:
            raise _failed(status, separator)
        size = b.needed.value
        # Slicing the buffer copies the bytes without another foreign call.
        return b.kind.value, b.text[:size].decode("utf-8")


def calculate_tax(typed, schedule, separator):
    """The page's kind and its thirteen texts for the UTF-8 income `typed`."""
    function = library().feniko_calculate_tax
    b = _buffers
    sep = separator.encode("utf-8", "surrogatepass")
    while True:
        status = function(typed, len(typed), schedule, sep, len(sep), b.kind_ref, b.text,
                          b.size, b.ends, b.needed_ref)
        if status == c.FENIKO_BUFFER_TOO_SMALL:
            b.grow(b.needed.value)
            continue
        if status != c.FENIKO_OK:
            raise _failed(status, separator)
        return b.kind.value, _pieces(b, c.FENIKO_TAX_TEXT_COUNT)


def _note(note):
    return note.code, note.position


def _reading(reading, notes, canonical):
    """(accepted, fen, canonical, findings, refusal) of a feniko_capital_reading;
    codes as numbers, positions in characters."""
    findings = tuple(_note(notes[i]) for i in range(reading.finding_count))
    return bool(reading.accepted), reading.fen, canonical, findings, _note(reading.refusal)


def _room(b, needed, finding_count):
    if needed > b.size:
        b.grow(needed)
    if finding_count > b.note_count:
        b.grow_notes(finding_count)


def read_capital(text):
    """The library's reading of the UTF-8 capital text `text`."""
    function = library().feniko_read_capital
    b = _buffers
    while True:
        status = function(text, len(text), b.reading_ref, b.text, b.size, b.needed_ref, b.notes,
                          b.note_count)
        if status == c.FENIKO_BUFFER_TOO_SMALL:
            _room(b, b.needed.value, b.check.reading.finding_count)
            continue
        if status != c.FENIKO_OK:
            raise _failed(status, "")
        return _reading(b.check.reading, b.notes, _text(b.text, 0, b.needed.value))


def check_capital(figure, text, separator):
    """The kind, the figure's fen, the three texts (verdict, the figure's
    capital text, the text's canonical text) and the reading of checking the
    UTF-8 `figure` against the UTF-8 capital text `text`."""
    function = library().feniko_check_capital
    b = _buffers
    sep = separator.encode("utf-8", "surrogatepass")
    while True:
        status = function(figure, len(figure), text, len(text), sep, len(sep), b.check_ref, b.text,
                          b.size, b.ends, b.needed_ref, b.notes, b.note_count)
        if status == c.FENIKO_BUFFER_TOO_SMALL:
            _room(b, b.needed.value, b.check.reading.finding_count)
            continue
        if status != c.FENIKO_OK:
            raise _failed(status, separator)
        texts = _pieces(b, c.FENIKO_CHECK_TEXT_COUNT)
        reading = _reading(b.check.reading, b.notes, texts[c.FENIKO_CHECK_CANONICAL])
        return b.check.kind, b.check.figure_fen, texts, reading


_code_texts = None


def capital_codes():
    """Each code's (name, message), in the library's order."""
    global _code_texts
    if _code_texts is None:
        lib = library()
        _code_texts = tuple(
            (lib.feniko_capital_code_name(code).decode("utf-8"),
             lib.feniko_capital_code_message(code).decode("utf-8"))
            for code in range(c.FENIKO_CAPITAL_CODE_COUNT))
    return _code_texts


def version():
    return library().feniko_version().decode("ascii")
