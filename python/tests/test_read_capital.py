"""Capital texts read back and checked against a figure."""

import dataclasses
import decimal

import pytest

import feniko

D = decimal.Decimal


@pytest.mark.parametrize(
    "text, fen, canonical, findings",
    [
        ("壹仟陆佰捌拾元叁角贰分", 168032, "壹仟陆佰捌拾元叁角贰分", []),
        ("人民币壹仟陆佰捌拾元零叁角贰分", 168032, "壹仟陆佰捌拾元叁角贰分",
         [("currencyPrefix", 0), ("optionalZero", 10)]),
        ("貳萬圓正", 2000000, "贰万元整",
         [("traditionalForm", 0), ("traditionalForm", 1), ("traditionalForm", 2),
          ("zhengVariant", 3)]),
        ("壹佰圆整", 10000, "壹佰元整", [("yuanVariant", 2)]),
        ("伍角整", 50, "伍角", [("wholeAfterJiao", 2)]),
        ("拾万元整", 10000000, "壹拾万元整", [("leadingShi", 0)]),
        ("叁佰贰拾伍元零肆分", 32504, "叁佰贰拾伍元零肆分", []),
        ("玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", 10**15 - 1,
         "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", []),
        # More findings than the module's first room for them.
        ("人民币貳萬貳仟貳佰貳拾貳億貳仟貳佰貳拾貳萬貳仟貳佰貳拾貳圓貳角貳分", 222222222222222,
         "贰万贰仟贰佰贰拾贰亿贰仟贰佰贰拾贰万贰仟贰佰贰拾贰元贰角贰分", None),
    ],
)
def test_accepted_texts(text, fen, canonical, findings):
    reading = feniko.read_capital(text)
    assert (reading.fen, reading.canonical) == (fen, canonical)
    assert reading.amount == D(fen) / 100 and reading.amount.as_tuple().exponent == -2
    if findings is None:
        assert len(reading.findings) == 20
    else:
        assert [(note.code, note.position) for note in reading.findings] == findings
    codes = {name: message for name, message, _ in feniko.capital_codes()}
    assert all(note.message == codes[note.code] for note in reading.findings)
    with pytest.raises(dataclasses.FrozenInstanceError):
        reading.fen = 0


@pytest.mark.parametrize(
    "text, code, position",
    [
        ("", "empty", 0),
        ("人民币", "empty", 3),
        ("壹佰\udcff元整", "invalidUtf8", 2),  # a lone surrogate is no UTF-8
        ("一百元整", "forbiddenCharacter", 0),
        ("壹佰5元整", "forbiddenCharacter", 2),
        ("壹佰元整。", "unknownCharacter", 4),
        ("壹万贰万元整", "unitOutOfOrder", 3),
        ("壹佰贰", "digitWithoutUnit", 2),
        ("壹佰拾元整", "unitWithoutDigit", 2),
        ("壹佰元零伍分整", "wholeAfterFen", 6),
        ("壹拾万亿元整", "outOfRange", 0),
        ("壹佰元", "missingWhole", 3),
        ("陆仟柒元壹角肆分", "missingZero", 2),
        ("零伍分", "strayZero", 0),
        ("壹元整伍角", "textAfterWhole", 3),
    ],
)
def test_refused_texts(text, code, position):
    with pytest.raises(feniko.CapitalTextRefused) as refused:
        feniko.read_capital(text)
    error = refused.value
    assert isinstance(error, ValueError)
    assert (error.code, error.position) == (code, position)
    assert error.message == error.args[0] == dict(
        (name, message) for name, message, _ in feniko.capital_codes())[code]


def test_the_codes():
    codes = feniko.capital_codes()
    assert len(codes) == 22 and len({name for name, _, _ in codes}) == 22
    assert [refusal for _, _, refusal in codes] == [False] * 7 + [True] * 15
    assert codes[0][0] == "currencyPrefix" and codes[-1][0] == "textAfterWhole"


@pytest.mark.parametrize(
    "figure, text, separator, kind, verdict, figure_fen",
    [
        ("1680.32", "人民币壹仟陆佰捌拾元叁角贰分", ".", "same", "大小写金额一致：1680.32 元", 168032),
        (1680.32, "壹仟陆佰捌拾元叁角贰分", ",", "same", "大小写金额一致：1680,32 元", 168032),
        (D("0.125"), "壹角贰分", ".", "same", "大小写金额一致：0.12 元", 12),  # ties to even
        ("1680.32", "壹仟陆佰捌拾元贰角叁分", ".", "different",
         "大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 元（壹仟陆佰捌拾元贰角叁分）",
         168032),
        ("abc", "壹佰元整", ".", "figureUnusable", "请检查输入的小写金额是否有效。", None),
        (-1, "壹元整", ".", "figureUnusable", "'-' is not a valid integer value.", None),
        (6007.14, "陆仟柒元壹角肆分", ".", "textRefused", "第 3 字：此处须写“零”。", 600714),
    ],
)
def test_check(figure, text, separator, kind, verdict, figure_fen):
    check = feniko.check_capital(figure, text, separator=separator)
    assert (check.kind, check.verdict, check.figure_fen) == (kind, verdict, figure_fen)
    if figure_fen is not None:
        assert check.figure_amount == D(figure_fen) / 100
        assert check.figure_text == feniko.to_capital(check.figure_amount)
    if kind in ("same", "different"):
        assert check.reading == feniko.read_capital(text) and check.refusal is None
    if kind == "textRefused":
        assert check.reading is None and check.refusal.code == "missingZero"


def test_wrong_types_and_separators():
    with pytest.raises(TypeError):
        feniko.read_capital(b"\xe5\xa3\xb9\xe5\x85\x83\xe6\x95\xb4")
    with pytest.raises(TypeError):
        feniko.check_capital(True, "壹元整")
    with pytest.raises(TypeError):
        feniko.check_capital("1", None)
    with pytest.raises(ValueError):
        feniko.check_capital("1", "壹元整", separator="1")
