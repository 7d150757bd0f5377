"""The wheel that tools/stages/python builds (FENIKO_WHEEL), installed into a
fresh virtual environment with no network, answering there with the library
it carries."""

import os
import subprocess
import sys

import pytest

CHECK = """
import feniko, os
print(os.path.dirname(feniko.__file__))
print(feniko.version())
print(feniko.to_capital(105.3))
print(feniko.calculate_tax("5000").tax)
"""


def no_network():
    """A command prefix that runs a program without a network, where the
    machine lets us make one; proxies that lead nowhere in any case."""
    try:
        subprocess.run(["unshare", "--net", "true"], check=True, capture_output=True)
        return ["unshare", "--net"]
    except (OSError, subprocess.CalledProcessError):
        return []


def test_wheel_installs_offline_and_answers(tmp_path):
    wheel = os.environ.get("FENIKO_WHEEL")
    if not wheel:
        pytest.skip("FENIKO_WHEEL names no wheel (tools/stages/python builds one)")
    venv = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", str(venv)], check=True)
    python = str(venv / "bin" / "python")
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "PIP_NO_INDEX": "1",
           "http_proxy": "http://127.0.0.1:9", "https_proxy": "http://127.0.0.1:9",
           "HOME": str(tmp_path)}
    offline = no_network()
    subprocess.run(offline + [python, "-m", "pip", "install", "--no-index", "--no-deps",
                              "--disable-pip-version-check", "--no-cache-dir", wheel],
                   check=True, env=env, cwd=tmp_path)
    answer = subprocess.run(offline + [python, "-c", CHECK], check=True, env=env, cwd=tmp_path,
                            capture_output=True, text=True, encoding="utf-8").stdout.splitlines()
    assert answer[0].startswith(str(venv))
    assert answer[1:] == ["1.0.0", "壹佰零伍元叁角", "45"]
