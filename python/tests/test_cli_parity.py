"""The module against feniko-cli on the same texts: numbers through the text
the module makes of them (repr for a float), strings as typed."""

import decimal
import random
import subprocess

import feniko


def amounts():
    generator = random.Random(26)
    floats = [105.3, 0.1 + 0.2, 0.125, 2.675, 100000.0, 100001000.0, 12000.01, 1e8, 0.0, -12.5,
              1e13, 1e15, 1e16, 1e-05, 123456789.125, 9999999999999.99]
    for _ in range(1500):
        digits = generator.randint(0, 13)
        floats.append(round(generator.random() * 10**digits, generator.randint(0, 4)))
        floats.append(generator.random() * 10 ** generator.randint(-8, 17))
    ints = [0, 5, 10**12, 10**13, -3] + [generator.randint(0, 10**14) for _ in range(200)]
    decimals = [decimal.Decimal(t) for t in ("105.30", "1E+2", "0.005", "1.5E-7", "-0", "12345678.999")]
    strings = ["105.30", "", "abc", "1,5", "\uff11", " 5 ", "-0", "+5", "5e2", "0x10"]
    return floats + ints + decimals + strings


def module_answer(amount):
    try:
        return "ok", feniko.to_capital(amount)
    except feniko.GeneralError as error:
        return "error", error.args[0]
    except ValueError as error:
        return "message", error.args[0]


def test_to_capital_as_feniko_cli(cli):
    cases = amounts()
    texts = [a if isinstance(a, str) else (repr(a) if isinstance(a, float) else str(a)) for a in cases]
    lines = subprocess.run([cli, "rmb", "--tsv"], input="\n".join(texts) + "\n", capture_output=True,
                           text=True, encoding="utf-8", env={"LC_ALL": "C"}).stdout.splitlines()
    assert len(lines) == len(cases)
    differences = []
    for amount, line in zip(cases, lines):
        typed, kind, text = line.split("\t")
        if module_answer(amount) != (kind, text):
            differences.append((amount, typed, kind, text, module_answer(amount)))
    assert differences == []
