/* The C interface as a C program meets it: only the public header, C11.
 * `feniko_test cases` checks the answers, the statuses and the buffers;
 * `feniko_test threads` runs calls on several threads at once, each with a
 * separator of its own. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "feniko.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#endif

static int failures = 0;

#define CHECK(condition, ...)                                                 \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s: ", __FILE__, __LINE__, #condition); \
      fprintf(stderr, __VA_ARGS__);                                           \
      fputc('\n', stderr);                                                    \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

#define BYTES(literal) literal, sizeof literal - 1

static int same(const char* bytes, size_t size, const char* expected) {
  return size == strlen(expected) && memcmp(bytes, expected, size) == 0;
}

/* ---- the conversion page ---- */

struct capital_case {
  const char* amount;
  const char* separator;
  feniko_kind kind;
  const char* answer;
};

static const struct capital_case capital_cases[] = {
    {"105.30", ".", FENIKO_RESULT, "壹佰零伍元叁角"},
    {"105,3", ",", FENIKO_RESULT, "壹佰零伍元叁角"},
    {"105\xD9\xAB"
     "3",
     "\xD9\xAB", FENIKO_RESULT, "壹佰零伍元叁角"},
    {"100000", ".", FENIKO_RESULT, "壹拾万元整"},
    {"100001000", ".", FENIKO_RESULT, "壹亿壹仟元整"},
    {"12000.01", ".", FENIKO_RESULT, "壹万贰仟元零壹分"},
    {"0.125", ".", FENIKO_RESULT, "壹角贰分"}, /* ties to even */
    {"1E+2", ".", FENIKO_RESULT, "壹佰元整"},
    {"0", ".", FENIKO_RESULT, ""},
    {"1e-05", ".", FENIKO_RESULT, ""},
    {"9999999999999.99", ".", FENIKO_RESULT,
     "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    {"", ".", FENIKO_INVALID_AMOUNT, "请检查输入的小写金额是否有效。"},
    {"abc", ".", FENIKO_INVALID_AMOUNT, "请检查输入的小写金额是否有效。"},
    {"105,30", ".", FENIKO_INVALID_AMOUNT, "请检查输入的小写金额是否有效。"},
    {"105.30", ",", FENIKO_INVALID_AMOUNT, "请检查输入的小写金额是否有效。"},
    {"\xEF\xBC\x91", ".", FENIKO_INVALID_AMOUNT,
     "请检查输入的小写金额是否有效。"}, /* full-width 1 */
    {"\xFF\xFE\x80", ".", FENIKO_INVALID_AMOUNT, "请检查输入的小写金额是否有效。"},
    {"-12.5", ".", FENIKO_GENERAL_ERROR, "'-' is not a valid integer value."},
    {"10000000000000", ".", FENIKO_GENERAL_ERROR, "金额超出转换范围(最大 9999999999999.99 元)"},
    {"1e+16", ".", FENIKO_GENERAL_ERROR, "金额超出转换范围(最大 9999999999999.99 元)"},
    {"1e300", ".", FENIKO_GENERAL_ERROR, "Invalid floating point operation."},
};

static void check_capital_cases(void) {
  char buffer[256];
  for (size_t i = 0; i < sizeof capital_cases / sizeof capital_cases[0]; ++i) {
    const struct capital_case* c = &capital_cases[i];
    feniko_kind kind = -1;
    size_t needed = 0;
    const feniko_status status =
        feniko_to_capital(c->amount, strlen(c->amount), c->separator, strlen(c->separator), &kind,
                          buffer, sizeof buffer, &needed);
    CHECK(status == FENIKO_OK, "\"%s\": status %d", c->amount, status);
    CHECK(kind == c->kind, "\"%s\": kind %d, not %d", c->amount, kind, c->kind);
    CHECK(same(buffer, needed, c->answer), "\"%s\": \"%.*s\", not \"%s\"", c->amount, (int)needed,
          buffer, c->answer);
  }
}

/* A NUL is a character of the text, not its end. */
static void check_embedded_nul(void) {
  char buffer[64];
  feniko_kind kind = -1;
  size_t needed = 0;
  const feniko_status status = feniko_to_capital(BYTES("5\0"
                                                       "00"),
                                                 BYTES("."), &kind, buffer, sizeof buffer, &needed);
  CHECK(status == FENIKO_OK && kind == FENIKO_INVALID_AMOUNT, "status %d kind %d", status, kind);
}

/* Too small a buffer: nothing written, the size needed told; that size fits. */
static void check_buffer_too_small(void) {
  const char* expected = "壹佰零伍元叁角";
  const size_t size = strlen(expected);
  char buffer[64];
  feniko_kind kind = -1;
  size_t needed = 0;
  memset(buffer, 'x', sizeof buffer);
  feniko_status status =
      feniko_to_capital(BYTES("105.30"), BYTES("."), &kind, buffer, size - 1, &needed);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL, "status %d", status);
  CHECK(needed == size, "needed %zu, not %zu", needed, size);
  CHECK(buffer[0] == 'x', "the small buffer was written to");
  status = feniko_to_capital(BYTES("105.30"), BYTES("."), &kind, NULL, 0, &needed);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL && needed == size, "status %d needed %zu", status,
        needed);
  status = feniko_to_capital(BYTES("105.30"), BYTES("."), &kind, buffer, needed, &needed);
  CHECK(status == FENIKO_OK && same(buffer, needed, expected), "status %d", status);
  /* An empty answer needs no buffer at all. */
  status = feniko_to_capital(BYTES("0"), BYTES("."), &kind, NULL, 0, &needed);
  CHECK(status == FENIKO_OK && needed == 0 && kind == FENIKO_RESULT, "status %d", status);
}

/* A long text is read whole: leading zeros, then the amount. */
static void check_long_amount(void) {
  enum { zeros = 100000 };
  char* typed = malloc(zeros + 6);
  CHECK(typed != NULL, "no memory");
  if (typed == NULL) return;
  memset(typed, '0', zeros);
  memcpy(typed + zeros, "105.30", 6);
  char buffer[64];
  feniko_kind kind = -1;
  size_t needed = 0;
  const feniko_status status =
      feniko_to_capital(typed, zeros + 6, BYTES("."), &kind, buffer, sizeof buffer, &needed);
  CHECK(status == FENIKO_OK && kind == FENIKO_RESULT && same(buffer, needed, "壹佰零伍元叁角"),
        "status %d kind %d", status, kind);
  free(typed);
}

struct separator_case {
  const char* bytes;
  size_t size;
  feniko_status status;
};

static void check_separators(void) {
  static const struct separator_case cases[] = {
      {".", 1, FENIKO_OK},
      {",", 1, FENIKO_OK},
      {"\xD9\xAB", 2, FENIKO_OK}, /* the Arabic decimal separator */
      {"", 0, FENIKO_UNUSABLE_SEPARATOR},
      {"1", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"-", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"+", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"e", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"E", 1, FENIKO_UNUSABLE_SEPARATOR},
      {" ", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"\0", 1, FENIKO_UNUSABLE_SEPARATOR},
      {"\xE3\x80\x80", 3, FENIKO_UNUSABLE_SEPARATOR}, /* ideographic space */
      {",,", 2, FENIKO_UNUSABLE_SEPARATOR},
      {"\xD9", 1, FENIKO_UNUSABLE_SEPARATOR}, /* a lead byte alone */
  };
  char buffer[256];
  size_t ends[FENIKO_TAX_TEXT_COUNT];
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct separator_case* c = &cases[i];
    feniko_kind kind = -1;
    size_t needed = 0;
    feniko_status status =
        feniko_to_capital(BYTES("5"), c->bytes, c->size, &kind, buffer, sizeof buffer, &needed);
    CHECK(status == c->status, "capital, separator %zu: status %d, not %d", i, status, c->status);
    status = feniko_calculate_tax(BYTES("5000"), FENIKO_SCHEDULE_CURRENT, c->bytes, c->size, &kind,
                                  buffer, sizeof buffer, ends, &needed);
    CHECK(status == c->status, "tax, separator %zu: status %d, not %d", i, status, c->status);
  }
}

static void check_invalid_arguments(void) {
  char buffer[256];
  size_t ends[FENIKO_TAX_TEXT_COUNT];
  feniko_kind kind = -1;
  size_t needed = 0;
  CHECK(feniko_to_capital(NULL, 1, BYTES("."), &kind, buffer, sizeof buffer, &needed) ==
            FENIKO_INVALID_ARGUMENT,
        "a NULL amount with a length");
  CHECK(
      feniko_to_capital(NULL, 0, BYTES("."), &kind, buffer, sizeof buffer, &needed) == FENIKO_OK &&
          kind == FENIKO_INVALID_AMOUNT,
      "a NULL amount of length 0 is the empty text");
  CHECK(feniko_to_capital(BYTES("5"), NULL, 1, &kind, buffer, sizeof buffer, &needed) ==
            FENIKO_INVALID_ARGUMENT,
        "a NULL separator with a length");
  CHECK(feniko_to_capital(BYTES("5"), BYTES("."), NULL, buffer, sizeof buffer, &needed) ==
            FENIKO_INVALID_ARGUMENT,
        "no kind");
  CHECK(
      feniko_to_capital(BYTES("5"), BYTES("."), &kind, NULL, 8, &needed) == FENIKO_INVALID_ARGUMENT,
      "a NULL buffer with a size");
  CHECK(feniko_to_capital(BYTES("5"), BYTES("."), &kind, buffer, sizeof buffer, NULL) ==
            FENIKO_INVALID_ARGUMENT,
        "no needed");
  CHECK(feniko_calculate_tax(BYTES("5000"), 2, BYTES("."), &kind, buffer, sizeof buffer, ends,
                             &needed) == FENIKO_INVALID_ARGUMENT,
        "an unknown schedule");
  CHECK(feniko_calculate_tax(BYTES("5000"), -1, BYTES("."), &kind, buffer, sizeof buffer, ends,
                             &needed) == FENIKO_INVALID_ARGUMENT,
        "an unknown schedule");
  CHECK(feniko_calculate_tax(BYTES("5000"), FENIKO_SCHEDULE_CURRENT, BYTES("."), &kind, buffer,
                             sizeof buffer, NULL, &needed) == FENIKO_INVALID_ARGUMENT,
        "no ends");
}

/* ---- capital texts read back ---- */

#define NOTE(code, position) \
  { FENIKO_CAPITAL_##code, position }

struct read_case {
  const char* text;
  uint64_t fen; /* 0: refused */
  const char* canonical;
  size_t finding_count;
  feniko_capital_note notes[4]; /* the findings, or the refusal */
};

static const struct read_case read_cases[] = {
    {"壹仟陆佰捌拾元叁角贰分", 168032, "壹仟陆佰捌拾元叁角贰分", 0, {NOTE(EMPTY, 0)}},
    {"人民币壹仟陆佰捌拾元零叁角贰分",
     168032,
     "壹仟陆佰捌拾元叁角贰分",
     2,
     {NOTE(CURRENCY_PREFIX, 0), NOTE(OPTIONAL_ZERO, 10)}},
    {"貳萬圓正",
     2000000,
     "贰万元整",
     4,
     {NOTE(TRADITIONAL_FORM, 0), NOTE(TRADITIONAL_FORM, 1), NOTE(TRADITIONAL_FORM, 2),
      NOTE(ZHENG_VARIANT, 3)}},
    {"壹佰圆整", 10000, "壹佰元整", 1, {NOTE(YUAN_VARIANT, 2)}},
    {"拾万元整", 10000000, "壹拾万元整", 1, {NOTE(LEADING_SHI, 0)}},
    {"伍角整", 50, "伍角", 1, {NOTE(WHOLE_AFTER_JIAO, 2)}},
    {"玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
     999999999999999ULL,
     "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
     0,
     {NOTE(EMPTY, 0)}},
    /* refusals, with where they stand */
    {"", 0, "", 0, {NOTE(EMPTY, 0)}},
    {"人民币", 0, "", 0, {NOTE(EMPTY, 3)}},
    {"壹佰\xFF元整", 0, "", 0, {NOTE(INVALID_UTF8, 2)}},
    {"一百元整", 0, "", 0, {NOTE(FORBIDDEN_CHARACTER, 0)}},
    {"壹佰5元整", 0, "", 0, {NOTE(FORBIDDEN_CHARACTER, 2)}},
    {"壹佰元整。", 0, "", 0, {NOTE(UNKNOWN_CHARACTER, 4)}},
    {"壹万贰万元整", 0, "", 0, {NOTE(UNIT_OUT_OF_ORDER, 3)}},
    {"壹佰贰", 0, "", 0, {NOTE(DIGIT_WITHOUT_UNIT, 2)}},
    {"壹佰拾元整", 0, "", 0, {NOTE(UNIT_WITHOUT_DIGIT, 2)}},
    {"壹佰元零伍分整", 0, "", 0, {NOTE(WHOLE_AFTER_FEN, 6)}},
    {"壹拾万亿元整", 0, "", 0, {NOTE(OUT_OF_RANGE, 0)}},
    {"壹佰元", 0, "", 0, {NOTE(MISSING_WHOLE, 3)}},
    {"陆仟柒元壹角肆分", 0, "", 0, {NOTE(MISSING_ZERO, 2)}},
    {"零伍分", 0, "", 0, {NOTE(STRAY_ZERO, 0)}},
};

static int same_note(feniko_capital_note a, feniko_capital_note b) {
  return a.code == b.code && a.position == b.position;
}

static void check_read_cases(void) {
  char buffer[256];
  feniko_capital_note findings[8];
  for (size_t i = 0; i < sizeof read_cases / sizeof read_cases[0]; ++i) {
    const struct read_case* c = &read_cases[i];
    feniko_capital_reading reading;
    size_t needed = 0;
    const feniko_status status = feniko_read_capital(c->text, strlen(c->text), &reading, buffer,
                                                     sizeof buffer, &needed, findings, 8);
    CHECK(status == FENIKO_OK, "\"%s\": status %d", c->text, status);
    if (status != FENIKO_OK) continue;
    CHECK(reading.accepted == (c->fen != 0), "\"%s\": accepted %d", c->text, reading.accepted);
    CHECK(reading.fen == c->fen, "\"%s\": fen %llu", c->text, (unsigned long long)reading.fen);
    CHECK(same(buffer, needed, c->canonical), "\"%s\": \"%.*s\"", c->text, (int)needed, buffer);
    CHECK(reading.finding_count == c->finding_count, "\"%s\": %zu findings", c->text,
          reading.finding_count);
    for (size_t f = 0; f < reading.finding_count && f < c->finding_count; ++f)
      CHECK(same_note(findings[f], c->notes[f]), "\"%s\": finding %zu is %d at %zu", c->text, f,
            findings[f].code, findings[f].position);
    if (c->fen == 0)
      CHECK(same_note(reading.refusal, c->notes[0]), "\"%s\": refused %d at %zu", c->text,
            reading.refusal.code, reading.refusal.position);
  }
}

/* Too small a buffer or too few notes: nothing written, the room told. */
static void check_read_too_small(void) {
  const char* text = "人民币壹仟陆佰捌拾元零叁角贰分";
  feniko_capital_reading reading;
  feniko_capital_note findings[2] = {NOTE(EMPTY, 99), NOTE(EMPTY, 99)};
  char buffer[64];
  size_t needed = 0;
  memset(buffer, 'x', sizeof buffer);
  feniko_status status =
      feniko_read_capital(text, strlen(text), &reading, NULL, 0, &needed, NULL, 0);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL, "status %d", status);
  CHECK(needed == strlen("壹仟陆佰捌拾元叁角贰分") && reading.finding_count == 2,
        "needed %zu, %zu findings", needed, reading.finding_count);
  status = feniko_read_capital(text, strlen(text), &reading, buffer, sizeof buffer, &needed,
                               findings, 1);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL && buffer[0] == 'x' && findings[0].position == 99,
        "status %d: written into", status);
  status = feniko_read_capital(text, strlen(text), &reading, buffer, needed, &needed, findings, 2);
  CHECK(status == FENIKO_OK && reading.fen == 168032, "status %d", status);
  /* A refused text needs no room at all. */
  status = feniko_read_capital(BYTES("壹佰"), &reading, NULL, 0, &needed, NULL, 0);
  CHECK(status == FENIKO_OK && !reading.accepted && needed == 0, "status %d", status);
  status = feniko_read_capital(NULL, 1, &reading, NULL, 0, &needed, NULL, 0);
  CHECK(status == FENIKO_INVALID_ARGUMENT, "status %d", status);
  status = feniko_read_capital(BYTES("壹元整"), &reading, NULL, 0, &needed, NULL, 1);
  CHECK(status == FENIKO_INVALID_ARGUMENT, "status %d", status);
}

/* The header's codes carry the library's names, every one, in order. */
static void check_capital_codes(void) {
  static const char* const names[FENIKO_CAPITAL_CODE_COUNT] = {
      "currencyPrefix",   "yuanVariant",        "traditionalForm",  "zhengVariant",
      "optionalZero",     "wholeAfterJiao",     "leadingShi",       "empty",
      "invalidUtf8",      "forbiddenCharacter", "unknownCharacter", "unitOutOfOrder",
      "digitWithoutUnit", "zeroBeforeUnit",     "unitWithoutDigit", "wholeAfterFen",
      "outOfRange",       "missingWhole",       "missingZero",      "strayZero",
      "missingYuan",      "textAfterWhole"};
  for (int code = 0; code < FENIKO_CAPITAL_CODE_COUNT; ++code) {
    const char* name = feniko_capital_code_name(code);
    const char* message = feniko_capital_code_message(code);
    CHECK(name != NULL && strcmp(name, names[code]) == 0, "code %d is \"%s\"", code,
          name ? name : "(null)");
    CHECK(message != NULL && message[0] != '\0', "code %d has no message", code);
  }
  CHECK(feniko_capital_code_name(FENIKO_CAPITAL_TEXT_AFTER_WHOLE + 1) == NULL &&
            feniko_capital_code_name(-1) == NULL &&
            feniko_capital_code_message(FENIKO_CAPITAL_CODE_COUNT) == NULL,
        "a number past the codes has a name");
  CHECK(strcmp(feniko_capital_code_message(FENIKO_CAPITAL_MISSING_ZERO), "此处须写“零”。") == 0,
        "missingZero's message");
}

struct check_case {
  const char* figure;
  const char* separator;
  const char* text;
  feniko_check_kind kind;
  uint64_t figure_fen;
  const char* verdict;
  const char* figure_text;
};

static const struct check_case check_cases[] = {
    {"1680.32", ".", "人民币壹仟陆佰捌拾元叁角贰分", FENIKO_CHECK_SAME, 168032,
     "大小写金额一致：1680.32 元", "壹仟陆佰捌拾元叁角贰分"},
    {"1680,32", ",", "壹仟陆佰捌拾元叁角贰分", FENIKO_CHECK_SAME, 168032,
     "大小写金额一致：1680,32 元", "壹仟陆佰捌拾元叁角贰分"},
    {"1680.32", ".", "壹仟陆佰捌拾元贰角叁分", FENIKO_CHECK_DIFFERENT, 168032,
     "大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 "
     "元（壹仟陆佰捌拾元贰角叁分）",
     "壹仟陆佰捌拾元叁角贰分"},
    {"abc", ".", "壹佰", FENIKO_CHECK_FIGURE_UNUSABLE, 0, "请检查输入的小写金额是否有效。", ""},
    {"-1", ".", "壹元整", FENIKO_CHECK_FIGURE_UNUSABLE, 0, "'-' is not a valid integer value.", ""},
    {"6007.14", ".", "陆仟柒元壹角肆分", FENIKO_CHECK_TEXT_REFUSED, 600714,
     "第 3 字：此处须写“零”。", "陆仟零柒元壹角肆分"},
};

static void check_check_cases(void) {
  char buffer[512];
  size_t ends[FENIKO_CHECK_TEXT_COUNT];
  feniko_capital_note findings[8];
  for (size_t i = 0; i < sizeof check_cases / sizeof check_cases[0]; ++i) {
    const struct check_case* c = &check_cases[i];
    feniko_capital_check check;
    size_t needed = 0;
    const feniko_status status = feniko_check_capital(
        c->figure, strlen(c->figure), c->text, strlen(c->text), c->separator, strlen(c->separator),
        &check, buffer, sizeof buffer, ends, &needed, findings, 8);
    CHECK(status == FENIKO_OK, "\"%s\": status %d", c->figure, status);
    if (status != FENIKO_OK) continue;
    CHECK(check.kind == c->kind, "\"%s\": kind %d", c->figure, check.kind);
    CHECK(check.figure_fen == c->figure_fen, "\"%s\": fen %llu", c->figure,
          (unsigned long long)check.figure_fen);
    CHECK(same(buffer, ends[FENIKO_CHECK_VERDICT], c->verdict), "\"%s\": \"%.*s\"", c->figure,
          (int)ends[FENIKO_CHECK_VERDICT], buffer);
    CHECK(same(buffer + ends[FENIKO_CHECK_VERDICT],
               ends[FENIKO_CHECK_FIGURE_TEXT] - ends[FENIKO_CHECK_VERDICT], c->figure_text),
          "\"%s\": its text", c->figure);
    CHECK(ends[FENIKO_CHECK_CANONICAL] == needed, "\"%s\": the texts end the answer", c->figure);
  }
  /* The text's findings and canonical text come with the verdict. */
  feniko_capital_check check;
  size_t needed = 0;
  feniko_status status =
      feniko_check_capital(BYTES("1680.32"), BYTES("人民币壹仟陆佰捌拾元叁角贰分"), BYTES("."),
                           &check, buffer, sizeof buffer, ends, &needed, findings, 8);
  CHECK(status == FENIKO_OK && check.reading.accepted && check.reading.fen == 168032 &&
            check.reading.finding_count == 1 &&
            findings[0].code == FENIKO_CAPITAL_CURRENCY_PREFIX &&
            same(buffer + ends[FENIKO_CHECK_FIGURE_TEXT],
                 ends[FENIKO_CHECK_CANONICAL] - ends[FENIKO_CHECK_FIGURE_TEXT],
                 "壹仟陆佰捌拾元叁角贰分"),
        "status %d", status);
  status = feniko_check_capital(BYTES("1680.32"), BYTES("壹佰元整"), BYTES("1"), &check, buffer,
                                sizeof buffer, ends, &needed, findings, 8);
  CHECK(status == FENIKO_UNUSABLE_SEPARATOR, "status %d", status);
  status = feniko_check_capital(BYTES("1680.32"), BYTES("人民币壹仟陆佰捌拾元叁角贰分"), BYTES("."),
                                &check, buffer, sizeof buffer, ends, &needed, NULL, 0);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL && check.reading.finding_count == 1, "status %d", status);
}

/* ---- the calculator pages ---- */

struct tax_case {
  const char* income;
  feniko_schedule schedule;
  const char* separator;
  feniko_kind kind;
  const char* texts[FENIKO_TAX_TEXT_COUNT];
};

#define ZERO_LINES                                                                  \
  "收入金额：0.00元", "应纳税所得额：0.00元", "适用税率：0%", "速算扣除数：0.00元", \
      "应纳税额：0.00元", "税后收入：0.00元"
#define NO_FIGURES "", "", "", "", "", ""

static const struct tax_case tax_cases[] = {
    {"5000",
     FENIKO_SCHEDULE_CURRENT,
     ".",
     FENIKO_RESULT,
     {"收入金额：5000 元", "应纳税所得额：1500 元", "适用税率：3%", "速算扣除数：0 元",
      "应纳税额：45 元", "税后收入：4955 元", "5000", "1500", "3", "0", "45", "4955", ""}},
    {"5000",
     FENIKO_SCHEDULE_PREVIOUS,
     ".",
     FENIKO_RESULT,
     {"收入金额：5000 元", "应纳税所得额：3000 元", "适用税率：15%", "速算扣除数：125 元",
      "应纳税额：325 元", "税后收入：4675 元", "5000", "3000", "15", "125", "325", "4675", ""}},
    {"8000,01",
     FENIKO_SCHEDULE_PREVIOUS,
     ",",
     FENIKO_RESULT,
     {"收入金额：8000,01 元", "应纳税所得额：6000,01 元", "适用税率：20%", "速算扣除数：375 元",
      "应纳税额：825,002 元", "税后收入：7175,008 元", "8000,01", "6000,01", "20", "375", "825,002",
      "7175,008", ""}},
    {"3000",
     FENIKO_SCHEDULE_CURRENT,
     ".",
     FENIKO_TAX_FREE,
     {ZERO_LINES, NO_FIGURES, "收入金额小于等于3500元，不必纳税!"}},
    {"1500",
     FENIKO_SCHEDULE_PREVIOUS,
     ".",
     FENIKO_TAX_FREE,
     {ZERO_LINES, NO_FIGURES, "收入金额小于等于2000元，不必纳税!"}},
    {"abc",
     FENIKO_SCHEDULE_CURRENT,
     ".",
     FENIKO_INVALID_AMOUNT,
     {ZERO_LINES, NO_FIGURES, "请输入有效的金额"}},
    {" ",
     FENIKO_SCHEDULE_PREVIOUS,
     ".",
     FENIKO_INVALID_AMOUNT,
     {ZERO_LINES, NO_FIGURES, "请输入有效的金额"}},
    {"5000.5",
     FENIKO_SCHEDULE_CURRENT,
     ",",
     FENIKO_INVALID_AMOUNT,
     {ZERO_LINES, NO_FIGURES, "请输入有效的金额"}},
};

static void check_tax_cases(void) {
  char buffer[512];
  for (size_t i = 0; i < sizeof tax_cases / sizeof tax_cases[0]; ++i) {
    const struct tax_case* c = &tax_cases[i];
    feniko_kind kind = -1;
    size_t ends[FENIKO_TAX_TEXT_COUNT];
    size_t needed = 0;
    const feniko_status status =
        feniko_calculate_tax(c->income, strlen(c->income), c->schedule, c->separator,
                             strlen(c->separator), &kind, buffer, sizeof buffer, ends, &needed);
    CHECK(status == FENIKO_OK, "\"%s\": status %d", c->income, status);
    if (status != FENIKO_OK) continue;
    CHECK(kind == c->kind, "\"%s\": kind %d, not %d", c->income, kind, c->kind);
    CHECK(ends[FENIKO_TAX_TEXT_COUNT - 1] == needed, "\"%s\": the texts end at %zu, not %zu",
          c->income, ends[FENIKO_TAX_TEXT_COUNT - 1], needed);
    for (size_t t = 0; t < FENIKO_TAX_TEXT_COUNT; ++t) {
      const size_t start = t == 0 ? 0 : ends[t - 1];
      CHECK(same(buffer + start, ends[t] - start, c->texts[t]),
            "\"%s\", text %zu: \"%.*s\", not \"%s\"", c->income, t, (int)(ends[t] - start),
            buffer + start, c->texts[t]);
    }
  }
}

static void check_tax_buffer_too_small(void) {
  char buffer[512];
  size_t ends[FENIKO_TAX_TEXT_COUNT];
  feniko_kind kind = -1;
  size_t needed = 0;
  feniko_status status = feniko_calculate_tax(BYTES("5000"), FENIKO_SCHEDULE_CURRENT, BYTES("."),
                                              &kind, NULL, 0, ends, &needed);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL && needed > 0, "status %d", status);
  const size_t size = needed;
  status = feniko_calculate_tax(BYTES("5000"), FENIKO_SCHEDULE_CURRENT, BYTES("."), &kind, buffer,
                                size - 1, ends, &needed);
  CHECK(status == FENIKO_BUFFER_TOO_SMALL && needed == size, "status %d", status);
  status = feniko_calculate_tax(BYTES("5000"), FENIKO_SCHEDULE_CURRENT, BYTES("."), &kind, buffer,
                                size, ends, &needed);
  CHECK(status == FENIKO_OK && needed == size && ends[FENIKO_TAX_TEXT_COUNT - 1] == size,
        "status %d", status);
}

static void check_version(void) {
  const char* version = feniko_version();
  CHECK(version != NULL && strcmp(version, FENIKO_EXPECTED_VERSION) == 0, "version \"%s\"",
        version ? version : "(null)");
  CHECK(feniko_interface_version() == FENIKO_INTERFACE_VERSION, "interface version %d",
        feniko_interface_version());
}

/* ---- several threads at once ---- */

/* Each thread types its amounts with its own separator and must get answers
 * written with that separator: one thread's separator showing in another's
 * answer, or a lost answer, fails. */
struct thread_work {
  const char* separator;
  int usable; /* 0: every call must refuse the separator */
  int faults;
};

enum { thread_count = 8, rounds = 300 };

static void thread_round(struct thread_work* work) {
  char amount[32], expected[64], buffer[512];
  size_t ends[FENIKO_TAX_TEXT_COUNT];
  feniko_kind kind = -1;
  size_t needed = 0;
  const size_t separator_size = strlen(work->separator);

  snprintf(amount, sizeof amount, "105%s30", work->separator);
  feniko_status status = feniko_to_capital(amount, strlen(amount), work->separator, separator_size,
                                           &kind, buffer, sizeof buffer, &needed);
  if (!work->usable) {
    work->faults += status != FENIKO_UNUSABLE_SEPARATOR;
    return;
  }
  work->faults +=
      status != FENIKO_OK || kind != FENIKO_RESULT || !same(buffer, needed, "壹佰零伍元叁角");

  snprintf(amount, sizeof amount, "8000%s01", work->separator);
  status = feniko_calculate_tax(amount, strlen(amount), FENIKO_SCHEDULE_PREVIOUS, work->separator,
                                separator_size, &kind, buffer, sizeof buffer, ends, &needed);
  snprintf(expected, sizeof expected, "825%s002", work->separator);
  const size_t tax = FENIKO_TAX_FIRST_FIGURE + 4;
  work->faults += status != FENIKO_OK || kind != FENIKO_RESULT ||
                  !same(buffer + ends[tax - 1], ends[tax] - ends[tax - 1], expected);

  /* Text that cannot be read, and the general error, on the way. */
  status = feniko_to_capital(BYTES("-1"), work->separator, separator_size, &kind, buffer,
                             sizeof buffer, &needed);
  work->faults += status != FENIKO_OK || kind != FENIKO_GENERAL_ERROR;

  /* A capital text checked against the figure in this thread's separator. */
  feniko_capital_check check;
  feniko_capital_note findings[4];
  snprintf(amount, sizeof amount, "1680%s32", work->separator);
  status = feniko_check_capital(amount, strlen(amount), BYTES("人民币壹仟陆佰捌拾元叁角贰分"),
                                work->separator, separator_size, &check, buffer, sizeof buffer,
                                ends, &needed, findings, 4);
  snprintf(expected, sizeof expected, "大小写金额一致：1680%s32 元", work->separator);
  work->faults += status != FENIKO_OK || check.kind != FENIKO_CHECK_SAME ||
                  check.reading.finding_count != 1 ||
                  !same(buffer, ends[FENIKO_CHECK_VERDICT], expected);
}

#if defined(_WIN32)
static DWORD WINAPI run_thread(LPVOID argument) {
#else
static void* run_thread(void* argument) {
#endif
  struct thread_work* work = argument;
  for (int i = 0; i < rounds; ++i) thread_round(work);
  return 0;
}

static void check_threads(void) {
  static const char* const separators[thread_count] = {".",        ",", "\xD9\xAB", "'",
                                                       "\xC2\xB7", "/", "1",        ";"};
  struct thread_work work[thread_count];
  for (int t = 0; t < thread_count; ++t) {
    work[t].separator = separators[t];
    work[t].usable = strcmp(separators[t], "1") != 0;
    work[t].faults = 0;
  }
#if defined(_WIN32)
  HANDLE threads[thread_count];
  for (int t = 0; t < thread_count; ++t) {
    threads[t] = CreateThread(NULL, 0, run_thread, &work[t], 0, NULL);
    CHECK(threads[t] != NULL, "thread %d not started", t);
  }
  for (int t = 0; t < thread_count; ++t) {
    if (threads[t] == NULL) continue;
    WaitForSingleObject(threads[t], INFINITE);
    CloseHandle(threads[t]);
  }
#else
  pthread_t threads[thread_count];
  int started[thread_count];
  for (int t = 0; t < thread_count; ++t) {
    started[t] = pthread_create(&threads[t], NULL, run_thread, &work[t]) == 0;
    CHECK(started[t], "thread %d not started", t);
  }
  for (int t = 0; t < thread_count; ++t) {
    if (started[t]) pthread_join(threads[t], NULL);
  }
#endif
  for (int t = 0; t < thread_count; ++t) {
    CHECK(work[t].faults == 0, "thread %d (separator \"%s\"): %d wrong answers", t,
          work[t].separator, work[t].faults);
  }
}

int main(int argc, char** argv) {
  const char* group = argc > 1 ? argv[1] : "";
  if (strcmp(group, "cases") == 0) {
    check_capital_cases();
    check_embedded_nul();
    check_buffer_too_small();
    check_long_amount();
    check_separators();
    check_invalid_arguments();
    check_tax_cases();
    check_tax_buffer_too_small();
    check_version();
    check_read_cases();
    check_read_too_small();
    check_capital_codes();
    check_check_cases();
  } else if (strcmp(group, "threads") == 0) {
    check_threads();
  } else {
    fprintf(stderr, "usage: feniko_test cases | threads\n");
    return 2;
  }
  if (failures != 0) {
    fprintf(stderr, "%d checks failed\n", failures);
    return 1;
  }
  printf("%s: all checks passed\n", group);
  return 0;
}
