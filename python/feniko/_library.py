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
        self.kind_ref = ctypes.byref(self.kind)
        self.needed_ref = ctypes.byref(self.needed)
        self.grow(_FIRST_BUFFER_SIZE)

    def grow(self, size):
        self.text = ctypes.create_string_buffer(size)
        self.size = size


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
        data = b.text[:b.needed.value]
        ends = list(b.ends)
        starts = [0] + ends[:-1]
        return b.kind.value, tuple(_text(data, s, e) for s, e in zip(starts, ends))


def version():
    return library().feniko_version().decode("ascii")
