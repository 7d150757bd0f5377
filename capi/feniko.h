/*
 * Feniko from C: the conversion page (an amount in Chinese capital numerals),
 * the two calculator pages (the income tax on a monthly wage) and capital
 * texts read back and checked against a figure, with the texts the pages
 * show, byte for byte.
 *
 * Plain C11; the library is libfeniko.so.1 on Linux and feniko.dll on
 * Windows.
 *
 * Texts. Every text goes in and comes out as UTF-8 with an explicit length
 * in bytes: no text needs or gets a terminating NUL, and a NUL byte is a
 * character like any other. A pointer may be NULL only where its length is 0.
 * Answers are well-formed UTF-8 whatever the bytes typed.
 *
 * Answers go into the caller's buffer. When the buffer is too small the call
 * returns FENIKO_BUFFER_TOO_SMALL, writes nothing into it and sets *needed to
 * the number of bytes the answer takes: call again with a buffer that large.
 * A buffer of 1024 bytes is ample for the pages' texts; a caller that keeps
 * its buffer from call to call grows it at most a few times.
 *
 * The decimal separator is an argument of each call: one UTF-8 character,
 * not a digit, "+", "-", "e", "E", white space or a control character ("."
 * and "," are the usual ones). Any other separator is refused with
 * FENIKO_UNUSABLE_SEPARATOR, since it could not be told from the number.
 *
 * Threads. Every function may be called from several threads at once, each
 * call with a separator of its own: the library keeps no state between
 * calls, and a call's separator holds for that call on that thread only.
 *
 * Failures. No call aborts the process or lets a C++ exception out,
 * whatever the bytes it is given: every failure is a status the caller reads.
 */
#ifndef FENIKO_H
#define FENIKO_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(FENIKO_BUILDING_LIBRARY)
#define FENIKO_API __declspec(dllexport)
#else
#define FENIKO_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define FENIKO_API __attribute__((visibility("default")))
#else
#define FENIKO_API
#endif

/* For a C++ caller the functions say that they throw nothing. */
#ifdef __cplusplus
#define FENIKO_NOTHROW noexcept
#else
#define FENIKO_NOTHROW
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The interface's version: the number in the library's file name (SONAME
 * libfeniko.so.1). It changes only when a program built against an older
 * header could no longer use the library. */
#define FENIKO_INTERFACE_VERSION 1

/* What a call did: the return value of every call that answers. */
typedef int feniko_status;
enum {
  FENIKO_OK = 0,               /* the answer is in the buffer */
  FENIKO_BUFFER_TOO_SMALL = 1, /* *needed says how large the buffer must be */
  FENIKO_UNUSABLE_SEPARATOR = 2,
  FENIKO_INVALID_ARGUMENT = 3, /* a NULL pointer, or an unknown schedule */
  FENIKO_OUT_OF_MEMORY = 4,
  FENIKO_INTERNAL_ERROR = 5 /* a fault of the library; the call had no effect */
};

/* What the page made of the amount (set when the status is FENIKO_OK). */
typedef int feniko_kind;
enum {
  /* The capital text, or the six result lines and figures. */
  FENIKO_RESULT = 0,
  /* The amount cannot be used: the answer is the page's message
   * ("请检查输入的小写金额是否有效。" or "请输入有效的金额"). */
  FENIKO_INVALID_AMOUNT = 1,
  /* The conversion failed (a negative amount, one beyond the range of the
   * capital text): the answer is the general error's text as the program
   * shows it, e.g. "金额超出转换范围(最大 9999999999999.99 元)". */
  FENIKO_GENERAL_ERROR = 2,
  /* The income is tax-free: the answer's message says so. */
  FENIKO_TAX_FREE = 3
};

/* The calculator pages' schedules. */
typedef int feniko_schedule;
enum { FENIKO_SCHEDULE_CURRENT = 0, FENIKO_SCHEDULE_PREVIOUS = 1 };

/* The capital text of an amount as typed into the conversion page: the
 * answer is the capital text (empty for an amount of 0 fen) with kind
 * FENIKO_RESULT, the page's message with FENIKO_INVALID_AMOUNT, or the
 * general error's text with FENIKO_GENERAL_ERROR. *needed is set to the
 * answer's size on FENIKO_OK and FENIKO_BUFFER_TOO_SMALL.
 *
 *   "105.30", "." -> FENIKO_RESULT "壹佰零伍元叁角" */
FENIKO_API feniko_status feniko_to_capital(const char* amount, size_t amount_size,
                                           const char* separator, size_t separator_size,
                                           feniko_kind* kind, char* buffer, size_t buffer_size,
                                           size_t* needed) FENIKO_NOTHROW;

/* The texts of a calculator page's answer, in the order they lie in the
 * buffer: the six result lines (income, taxable income, rate, quick
 * deduction, tax, income after tax), the six bare figures behind them, and
 * the message. */
#define FENIKO_TAX_LINE_COUNT 6
#define FENIKO_TAX_TEXT_COUNT 13
#define FENIKO_TAX_FIRST_LINE 0
#define FENIKO_TAX_FIRST_FIGURE 6
#define FENIKO_TAX_MESSAGE 12

/* What a calculator page shows for an income as typed, under a schedule:
 * kind FENIKO_RESULT (the lines "收入金额：5000 元" … and the figures
 * "5000" … set, the message empty), FENIKO_INVALID_AMOUNT or FENIKO_TAX_FREE
 * (the lines are the page's zero lines "收入金额：0.00元" …, the figures
 * empty, the message the page's). The texts lie one after another in the
 * buffer; on FENIKO_OK text i ends at ends[i] and starts at ends[i - 1]
 * (text 0 at 0). *needed is set to the size of all the texts on FENIKO_OK
 * and FENIKO_BUFFER_TOO_SMALL. */
FENIKO_API feniko_status feniko_calculate_tax(const char* income, size_t income_size,
                                              feniko_schedule schedule, const char* separator,
                                              size_t separator_size, feniko_kind* kind,
                                              char* buffer, size_t buffer_size,
                                              size_t ends[FENIKO_TAX_TEXT_COUNT],
                                              size_t* needed) FENIKO_NOTHROW;

/* ---- Capital texts read back ---- */

/* Every finding (a form the rules allow but the converter does not write)
 * and every refusal (why a text must not stand), in the library's order;
 * feniko_capital_code_name gives the name the other front ends carry
 * ("currencyPrefix" …) and feniko_capital_code_message the page's text. */
typedef int feniko_capital_code;
enum {
  /* Findings. */
  FENIKO_CAPITAL_CURRENCY_PREFIX = 0,  /* 人民币壹佰元整 */
  FENIKO_CAPITAL_YUAN_VARIANT = 1,     /* 壹佰圆整 */
  FENIKO_CAPITAL_TRADITIONAL_FORM = 2, /* 貳萬圓整 */
  FENIKO_CAPITAL_ZHENG_VARIANT = 3,    /* 壹佰元正 */
  FENIKO_CAPITAL_OPTIONAL_ZERO = 4,    /* 壹仟陆佰捌拾元零叁角贰分 */
  FENIKO_CAPITAL_WHOLE_AFTER_JIAO = 5, /* 伍角整 */
  FENIKO_CAPITAL_LEADING_SHI = 6,      /* 拾万元整 */
  /* Refusals. */
  FENIKO_CAPITAL_EMPTY = 7,               /* "" */
  FENIKO_CAPITAL_INVALID_UTF8 = 8,        /* "\xFF" */
  FENIKO_CAPITAL_FORBIDDEN_CHARACTER = 9, /* 一百元整 */
  FENIKO_CAPITAL_UNKNOWN_CHARACTER = 10,  /* 壹佰元整。 */
  FENIKO_CAPITAL_UNIT_OUT_OF_ORDER = 11,  /* 壹万贰万元整 */
  FENIKO_CAPITAL_DIGIT_WITHOUT_UNIT = 12, /* 壹佰贰 */
  FENIKO_CAPITAL_ZERO_BEFORE_UNIT = 13,   /* 壹佰零拾元整 */
  FENIKO_CAPITAL_UNIT_WITHOUT_DIGIT = 14, /* 壹佰拾元整 */
  FENIKO_CAPITAL_WHOLE_AFTER_FEN = 15,    /* 壹佰元零伍分整 */
  FENIKO_CAPITAL_OUT_OF_RANGE = 16,       /* 壹拾万亿元整 */
  FENIKO_CAPITAL_MISSING_WHOLE = 17,      /* 壹佰元 */
  FENIKO_CAPITAL_MISSING_ZERO = 18,       /* 陆仟柒元壹角肆分 */
  FENIKO_CAPITAL_STRAY_ZERO = 19,         /* 零伍分 */
  FENIKO_CAPITAL_MISSING_YUAN = 20,       /* 壹佰伍角 */
  FENIKO_CAPITAL_TEXT_AFTER_WHOLE = 21    /* 壹元整伍角 */
};
#define FENIKO_CAPITAL_CODE_COUNT 22
/* Codes from this one on are refusals; those before it findings. */
#define FENIKO_CAPITAL_FIRST_REFUSAL 7 /* FENIKO_CAPITAL_EMPTY */

/* A code's name ("missingZero") and message ("此处须写“零”。"):
 * NUL-terminated texts that live as long as the library, or NULL for a
 * number that is no code. */
FENIKO_API const char* feniko_capital_code_name(feniko_capital_code code) FENIKO_NOTHROW;
FENIKO_API const char* feniko_capital_code_message(feniko_capital_code code) FENIKO_NOTHROW;

/* A finding or a refusal where it was met: position counts the characters
 * (Unicode code points, not bytes) in front of it, from 0; a refusal for
 * something missing stands where it belongs, the end of the text included. */
typedef struct feniko_capital_note {
  feniko_capital_code code;
  size_t position;
} feniko_capital_note;

/* What a capital text says. accepted is 1 when the text may stand: fen is
 * its amount (1 to 10^15 - 1 fen) and finding_count the number of findings.
 * accepted is 0 when it is refused: refusal says why and where (the first
 * fault from the left), fen and finding_count are 0. */
typedef struct feniko_capital_reading {
  int accepted;
  uint64_t fen;
  size_t finding_count;
  feniko_capital_note refusal;
} feniko_capital_reading;

/* Reads a capital text back. On FENIKO_OK *reading is set, the buffer holds
 * the converter's text for the amount (empty for a refused text), and
 * findings[0 .. finding_count) the findings in the order of their positions.
 * When the buffer or findings (room for findings_capacity notes) is too
 * small, the call returns FENIKO_BUFFER_TOO_SMALL and writes into neither;
 * *needed and reading->finding_count then say the room it takes (a text
 * the rules accept carries a few dozen findings at most: one for 人民币, one
 * for each traditional form, …). The text needs no separator: it has none.
 *
 *   "壹仟陆佰捌拾元零叁角贰分" -> accepted, fen 168032,
 *       "壹仟陆佰捌拾元叁角贰分", {FENIKO_CAPITAL_OPTIONAL_ZERO, 7}
 *   "陆仟柒元壹角肆分" -> refused, {FENIKO_CAPITAL_MISSING_ZERO, 2} */
FENIKO_API feniko_status feniko_read_capital(const char* text, size_t text_size,
                                             feniko_capital_reading* reading, char* buffer,
                                             size_t buffer_size, size_t* needed,
                                             feniko_capital_note* findings,
                                             size_t findings_capacity) FENIKO_NOTHROW;

/* What checking a figure against a capital text found. */
typedef int feniko_check_kind;
enum {
  FENIKO_CHECK_SAME = 0,            /* the figure and the text say the same amount */
  FENIKO_CHECK_DIFFERENT = 1,       /* they say different amounts */
  FENIKO_CHECK_FIGURE_UNUSABLE = 2, /* the figure cannot be used */
  FENIKO_CHECK_TEXT_REFUSED = 3     /* the text must not stand */
};

/* The texts of a check's answer, in the order they lie in the buffer. */
#define FENIKO_CHECK_TEXT_COUNT 3
#define FENIKO_CHECK_VERDICT 0     /* the page's verdict line */
#define FENIKO_CHECK_FIGURE_TEXT 1 /* the converter's text for the figure */
#define FENIKO_CHECK_CANONICAL 2   /* the converter's text for the text's amount */

typedef struct feniko_capital_check {
  feniko_check_kind kind;
  /* The figure's amount, wherever the figure could be used (0 for
   * FENIKO_CHECK_FIGURE_UNUSABLE). */
  uint64_t figure_fen;
  /* The capital text as feniko_read_capital reads it (accepted for SAME and
   * DIFFERENT; for FIGURE_UNUSABLE it may be either). */
  feniko_capital_reading reading;
} feniko_capital_check;

/* Checks a figure as typed (read as feniko_to_capital reads it, with the
 * call's separator) against a capital text: the verdict line the page shows
 * ("大小写金额一致：1680.32 元", "大小写金额不符：小写 … 元（…），大写 … 元（…）",
 * the message for an unusable figure, or "第 3 字：此处须写“零”。" for a
 * refused text), the converter's text for the figure and for the text. The
 * texts lie in the buffer as feniko_calculate_tax's do (text i ends at
 * ends[i]); the findings and the sizes as with feniko_read_capital. An
 * unusable figure is the answer even when the text is refused too. */
FENIKO_API feniko_status feniko_check_capital(
    const char* figure, size_t figure_size, const char* text, size_t text_size,
    const char* separator, size_t separator_size, feniko_capital_check* check, char* buffer,
    size_t buffer_size, size_t ends[FENIKO_CHECK_TEXT_COUNT], size_t* needed,
    feniko_capital_note* findings, size_t findings_capacity) FENIKO_NOTHROW;

/* The program's version, e.g. "1.0.0": a NUL-terminated text that lives as
 * long as the library. */
FENIKO_API const char* feniko_version(void) FENIKO_NOTHROW;

/* FENIKO_INTERFACE_VERSION of the library itself, for a caller that loads
 * it at run time (and so never saw this header) to check what it found. */
FENIKO_API int feniko_interface_version(void) FENIKO_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif /* FENIKO_H */
