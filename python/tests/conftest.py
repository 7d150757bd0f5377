"""Where the tests find the library and feniko-cli: FENIKO_LIBRARY and
FENIKO_CLI, else the release build of this tree."""

import os
import pathlib
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]

os.environ.setdefault("FENIKO_LIBRARY", str(ROOT / "build/release/capi/libfeniko.so.1"))
sys.path.insert(0, str(ROOT / "python"))


@pytest.fixture(scope="session")
def cli():
    path = os.environ.get("FENIKO_CLI", str(ROOT / "build/release/cli/feniko-cli"))
    if not os.access(path, os.X_OK):
        pytest.fail(f"feniko-cli is not built at {path} (set FENIKO_CLI)")
    return path


@pytest.fixture(scope="session")
def header():
    return (ROOT / "capi/feniko.h").read_text(encoding="utf-8")
