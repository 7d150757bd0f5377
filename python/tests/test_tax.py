import decimal

import pytest

import feniko

ZERO_LINES = ("收入金额：0.00元", "应纳税所得额：0.00元", "适用税率：0%", "速算扣除数：0.00元",
              "应纳税额：0.00元", "税后收入：0.00元")


def test_result_under_the_current_schedule():
    result = feniko.calculate_tax("5000")
    assert result == feniko.TaxResult(
        kind="result",
        lines=("收入金额：5000 元", "应纳税所得额：1500 元", "适用税率：3%", "速算扣除数：0 元",
               "应纳税额：45 元", "税后收入：4955 元"),
        figures=("5000", "1500", "3", "0", "45", "4955"),
        message="")
    assert (result.income, result.taxable_income, result.rate, result.quick_deduction,
            result.tax, result.income_after_tax) == result.figures


@pytest.mark.parametrize(
    "income, schedule, separator, figures",
    [
        (5000, "previous", ".", ("5000", "3000", "15", "125", "325", "4675")),
        ("8000,01", "previous", ",", ("8000,01", "6000,01", "20", "375", "825,002", "7175,008")),
        (8000.01, "previous", ",", ("8000,01", "6000,01", "20", "375", "825,002", "7175,008")),
        (decimal.Decimal("5000.00"), "current", ".", ("5000", "1500", "3", "0", "45", "4955")),
        (1e300, "current", ".", ("1E300", "1E300", "45", "13505", "4.5E299", "5.5E299")),
    ],
)
def test_figures(income, schedule, separator, figures):
    result = feniko.calculate_tax(income, schedule, separator=separator)
    assert result.kind == "result"
    assert result.figures == figures
    assert result.message == ""


@pytest.mark.parametrize(
    "income, schedule, message",
    [
        (3500, "current", "收入金额小于等于3500元，不必纳税!"),
        ("2000", "previous", "收入金额小于等于2000元，不必纳税!"),
        (-5, "current", "收入金额小于等于3500元，不必纳税!"),
    ],
)
def test_tax_free(income, schedule, message):
    assert feniko.calculate_tax(income, schedule) == feniko.TaxResult(
        kind="taxFree", lines=ZERO_LINES, figures=("",) * 6, message=message)


@pytest.mark.parametrize("income, schedule", [("abc", "current"), (" ", "current"), (" ", "previous"),
                                              ("\uff15000", "current"), (float("nan"), "previous")])
def test_invalid_income_raises_value_error_with_the_page_message(income, schedule):
    with pytest.raises(ValueError) as raised:
        feniko.calculate_tax(income, schedule)
    assert raised.value.args == ("请输入有效的金额",)


@pytest.mark.parametrize("schedule", ["new", "Current", "", None, 0])
def test_unknown_schedule(schedule):
    with pytest.raises(ValueError, match="schedule"):
        feniko.calculate_tax("5000", schedule)


def test_result_is_immutable():
    result = feniko.calculate_tax("5000")
    with pytest.raises(AttributeError):
        result.kind = "taxFree"
    assert isinstance(result.lines, tuple) and isinstance(result.figures, tuple)


def test_income_of_another_type():
    with pytest.raises(TypeError):
        feniko.calculate_tax(True)
