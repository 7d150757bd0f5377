"""Which library the module loads, and what it says when there is none."""

import os
import subprocess
import sys

import pytest

from feniko import _library


@pytest.mark.parametrize(
    "system, machine, pointer, folder",
    [
        ("linux", "x86_64", 8, "linux-x86_64"),
        ("linux", "aarch64", 8, "linux-aarch64"),
        ("linux", "arm64", 8, "linux-aarch64"),
        ("win32", "AMD64", 8, "windows-x86_64"),
        ("win32", "AMD64", 4, None),  # a 32-bit Python on 64-bit Windows
        ("win32", "ARM64", 8, None),
        ("linux", "armv7l", 4, None),
        ("darwin", "arm64", 8, None),
    ],
)
def test_platform_folder(monkeypatch, system, machine, pointer, folder):
    monkeypatch.setattr(_library.sys, "platform", system)
    monkeypatch.setattr(_library.platform, "machine", lambda: machine)
    monkeypatch.setattr(_library.struct, "calcsize", lambda _: pointer)
    assert _library.platform_folder() == folder


def test_the_library_lies_beside_the_module(monkeypatch):
    monkeypatch.delenv("FENIKO_LIBRARY")
    monkeypatch.setattr(_library, "platform_folder", lambda: "windows-x86_64")
    path = _library.library_path()
    assert path == os.path.join(os.path.dirname(_library.__file__), "lib", "windows-x86_64", "feniko.dll")


def run_without_library(library):
    module_dir = os.path.dirname(os.path.dirname(_library.__file__))
    env = dict(os.environ, FENIKO_LIBRARY=library, PYTHONPATH=module_dir)
    script = "import feniko\ntry:\n    feniko.to_capital('5')\nexcept OSError as e:\n    print(e)\n"
    return subprocess.run([sys.executable, "-c", script], env=env, capture_output=True, text=True,
                          check=True).stdout


def test_a_missing_library_is_an_os_error_naming_it(tmp_path):
    missing = str(tmp_path / "libfeniko.so.1")
    assert run_without_library(missing).strip() == f"feniko: the library {missing} is missing"
