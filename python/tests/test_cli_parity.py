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


def capital_texts():
    """The converter's texts, the variants the rules allow, and texts broken
    in every way a hand or a generator breaks them."""
    generator = random.Random(27)
    fens = list(range(0, 2000, 7)) + [generator.randint(1, 10**15 - 1) for _ in range(700)]
    texts = [feniko.to_capital(decimal.Decimal(fen).scaleb(-2)) for fen in fens]
    variants = []
    for text in texts[:600]:
        variants += ["人民币" + text, text.replace("元", "圆"), text.replace("整", "正"),
                     text.translate(str.maketrans("贰陆亿万元", "貳陸億萬圓")),
                     text.replace("元", "元零", 1), text.replace("零", "", 1)]
    broken = []
    pieces = "零壹贰叁肆伍陆柒捌玖拾佰仟万亿元角分整正一十两0 圆人民币"
    for text in texts[300:900]:
        if not text:
            continue
        at = generator.randrange(len(text))
        broken += [text[:at] + text[at + 1:], text[:at] + generator.choice(pieces) + text[at:],
                   text[at:] + text[:at]]
    return texts + variants + broken + ["", "人民币", "拾万元整", "伍角整", "壹拾万亿元整"]


def cli_lines(cli, command, lines):
    return subprocess.run([cli, command, "--tsv"], input="\n".join(lines) + "\n",
                          capture_output=True, text=True, encoding="utf-8",
                          env={"LC_ALL": "C"}).stdout.splitlines()


def findings_field(reading):
    return ",".join(f"{note.code}@{note.position}" for note in reading.findings)


def read_fields(text):
    try:
        reading = feniko.read_capital(text)
    except feniko.CapitalTextRefused as refused:
        return ["refused", refused.code, str(refused.position), refused.message]
    return ["ok", str(reading.amount), reading.canonical, findings_field(reading)]


def test_read_capital_as_feniko_cli(cli):
    texts = capital_texts()
    lines = cli_lines(cli, "read", texts)
    assert len(lines) == len(texts)
    differences = [(text, line) for text, line in zip(texts, lines)
                   if line.split("\t") != [text] + read_fields(text)]
    assert differences == []


def check_fields(figure, text):
    check = feniko.check_capital(figure, text)
    if check.kind == "figureUnusable":
        return ["unusable", check.verdict]
    if check.kind == "textRefused":
        note = check.refusal
        return ["refused", note.code, str(note.position), note.message]
    reading = check.reading
    if check.kind == "same":
        return ["same", str(reading.amount), reading.canonical, findings_field(reading)]
    return ["different", str(check.figure_amount), check.figure_text, str(reading.amount),
            reading.canonical, findings_field(reading)]


def test_check_capital_as_feniko_cli(cli):
    generator = random.Random(2627)
    texts = capital_texts()
    pairs = []
    for text in texts:
        try:
            amount = str(feniko.read_capital(text).amount)
        except feniko.CapitalTextRefused:
            amount = str(generator.randint(0, 10**6))
        pairs.append((generator.choice([amount, amount + "1", "x", "-" + amount, "", "1e13"]),
                      text))
    lines = cli_lines(cli, "check", [f"{figure}\t{text}" for figure, text in pairs])
    assert len(lines) == len(pairs)
    differences = [(pair, line) for pair, line in zip(pairs, lines)
                   if line.split("\t") != list(pair) + check_fields(*pair)]
    assert differences == []
