import decimal

import pytest

import feniko

INVALID = "请检查输入的小写金额是否有效。"
RANGE = "金额超出转换范围(最大 9999999999999.99 元)"
D = decimal.Decimal


@pytest.mark.parametrize(
    "amount, separator, text",
    [
        ("105.30", ".", "壹佰零伍元叁角"),
        ("105,30", ",", "壹佰零伍元叁角"),
        (" 5", ".", "伍元整"),
        ("0", ".", ""),
        (105, ".", "壹佰零伍元整"),
        (100001000, ".", "壹亿壹仟元整"),
        (D("105.30"), ".", "壹佰零伍元叁角"),
        (D("105.30"), ",", "壹佰零伍元叁角"),
        (D("1E+2"), ".", "壹佰元整"),
        (D("-0"), ".", ""),
        # A float is read from repr, not from the binary value's expansion.
        (105.3, ".", "壹佰零伍元叁角"),
        (105.3, ",", "壹佰零伍元叁角"),
        (105.3, "\u066b", "壹佰零伍元叁角"),
        (0.1 + 0.2, ".", "叁角"),
        (2.675, ".", "贰元陆角柒分"),  # repr "2.675", though the double is below it
        (0.125, ".", "壹角贰分"),  # ties to even
        (12000.01, ".", "壹万贰仟元零壹分"),
        (1e8, ".", "壹亿元整"),
        (1e-05, ".", ""),  # repr "1e-05": 0 fen
        (-0.0, ".", ""),
        (9999999999999.99, ".", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"),
    ],
)
def test_capital_text(amount, separator, text):
    assert feniko.to_capital(amount, separator=separator) == text


@pytest.mark.parametrize(
    "amount, separator",
    [
        ("", "."),
        ("abc", "."),
        ("105,30", "."),
        ("105.30", ","),
        ("\uff11", "."),  # a full-width digit
        ("1\ud800", "."),  # a lone surrogate
        ("5\x0000", "."),
        (float("nan"), "."),
        (float("inf"), "."),
        (D("NaN"), "."),
    ],
)
def test_invalid_amount_raises_value_error_with_the_page_message(amount, separator):
    with pytest.raises(ValueError) as raised:
        feniko.to_capital(amount, separator=separator)
    assert raised.value.args == (INVALID,)


def test_an_int_beyond_what_python_writes_as_text_at_once():
    with pytest.raises(ValueError) as raised:
        feniko.to_capital(10**5000)
    assert raised.value.args == (INVALID,)
    assert feniko.to_capital(10**5000 // 10**4999) == "壹拾元整"


@pytest.mark.parametrize(
    "amount, text",
    [
        ("-12.5", "'-' is not a valid integer value."),
        (-12.5, "'-' is not a valid integer value."),
        (-1, "'-' is not a valid integer value."),
        (10**13, RANGE),
        (1e16, RANGE),  # repr "1e+16"
        (1e15, RANGE),  # repr "1000000000000000.0"
        ("1e300", "Invalid floating point operation."),
    ],
)
def test_general_error_has_its_own_type(amount, text):
    with pytest.raises(feniko.GeneralError) as raised:
        feniko.to_capital(amount)
    assert raised.value.args == (text,)
    assert not isinstance(raised.value, ValueError)


@pytest.mark.parametrize("amount", [True, False, None, b"105", [105], 1j])
def test_other_types_raise_type_error(amount):
    with pytest.raises(TypeError):
        feniko.to_capital(amount)


@pytest.mark.parametrize("separator", ["", "1", "-", "+", "e", "E", " ", "\0", "\u3000", ",,", "\ud800"])
def test_a_separator_that_could_be_part_of_a_number_is_refused(separator):
    with pytest.raises(ValueError, match="decimal separator"):
        feniko.to_capital("5", separator=separator)
    with pytest.raises(ValueError, match="decimal separator"):
        feniko.calculate_tax("5000", separator=separator)


def test_a_separator_must_be_a_str():
    with pytest.raises(TypeError):
        feniko.to_capital("5", separator=b".")


def test_a_long_amount_is_read_whole():
    assert feniko.to_capital("0" * 100000 + "105.30") == "壹佰零伍元叁角"
