// Feniko's exact engine in JavaScript: amounts in Chinese capital numerals and
// the monthly wage tax, as Feniko's window and feniko-cli give them.

/** What loadFeniko takes; without options the .wasm beside the module is used. */
export interface LoadOptions {
  /**
   * Where the .wasm is. Browsers: a URL (relative to the module). Node: a
   * path or a file: URL (for a .wasm from the network, fetch its bytes and
   * pass them as wasmBinary).
   */
  wasmUrl?: string | URL;
  /** The .wasm itself: its bytes, or the compiled module. */
  wasmBinary?: ArrayBuffer | ArrayBufferView | WebAssembly.Module;
}

/** The answer of toCapital for one amount. */
export type CapitalOutcome =
  /** The capital text ("" for an amount of 0 fen). */
  | { kind: 'result'; text: string }
  /** An amount that cannot be used: the page's message "请检查输入的小写金额是否有效。". */
  | { kind: 'invalid'; message: string }
  /**
   * A failure of the converter (a negative amount, one beyond the fen range):
   * the text of the general error display.
   */
  | { kind: 'error'; message: string };

export type Schedule = 'current' | 'previous';

/** Six texts, one per result line, top to bottom: income, taxable income, rate, quick deduction, tax, income after tax. */
export type SixTexts = [string, string, string, string, string, string];

/**
 * What the calculator page shows for one income; `kind` tells which of the
 * three, and with it what the other fields hold.
 */
export type TaxOutcome =
  /** The tax of the income. */
  | {
      kind: 'result';
      /** The six result lines ("收入金额：5000 元", "应纳税所得额：1500 元", "适用税率：3%", …). */
      lines: SixTexts;
      /** The bare figures behind the lines ("5000", "1500", "3", "0", "45", "4955"). */
      figures: SixTexts;
      /** No page message. */
      message: '';
      colour: 'red';
      selectsIncome: false;
    }
  /** An income that cannot be used. */
  | {
      kind: 'invalid';
      /** The zero lines ("收入金额：0.00元" …). */
      lines: SixTexts;
      figures: ['', '', '', '', '', ''];
      /** The page message "请输入有效的金额", in red. */
      message: string;
      colour: 'red';
      /** The page selects the whole income text. */
      selectsIncome: true;
    }
  /** An income that owes no tax. */
  | {
      kind: 'taxFree';
      /** The zero lines ("收入金额：0.00元" …). */
      lines: SixTexts;
      figures: ['', '', '', '', '', ''];
      /** The tax-free notice ("收入金额小于等于3500元，不必纳税!"), in blue. */
      message: string;
      colour: 'blue';
      selectsIncome: false;
    };

/** The names of the findings and refusals of a capital text read back, in the engine's order (`capitalCodes`). */
export type CapitalCodeName =
  | 'currencyPrefix'
  | 'yuanVariant'
  | 'traditionalForm'
  | 'zhengVariant'
  | 'optionalZero'
  | 'wholeAfterJiao'
  | 'leadingShi'
  | 'empty'
  | 'invalidUtf8'
  | 'forbiddenCharacter'
  | 'unknownCharacter'
  | 'unitOutOfOrder'
  | 'digitWithoutUnit'
  | 'zeroBeforeUnit'
  | 'unitWithoutDigit'
  | 'wholeAfterFen'
  | 'outOfRange'
  | 'missingWhole'
  | 'missingZero'
  | 'strayZero'
  | 'missingYuan'
  | 'textAfterWhole';

/** A finding in a capital text, or the reason it is refused, where it was met. */
export interface CapitalNote {
  code: CapitalCodeName;
  /** The engine's message for the code ("此处须写“零”。"). */
  message: string;
  /** Where: the characters (code points) in front of it, from 0; a missing piece stands where it belongs. */
  position: number;
  /** The line the page shows: the place counted from 1, then the message ("第 3 字：此处须写“零”。"). */
  shown: string;
}

/** A capital text read back. */
export type CapitalReading =
  | {
      kind: 'accepted';
      /** The exact amount in fen, as decimal digits ("168032"). */
      fen: string;
      /** The amount in yuan as the page shows it, with the decimal separator in force ("1680.32"). */
      amount: string;
      /** The converter's text for the amount. */
      canonical: string;
      /** What in the text differs from the converter's, in a form the rules allow; in the order of their positions. */
      findings: CapitalNote[];
    }
  | { kind: 'refused'; refusal: CapitalNote };

/** A figure checked against a capital text. */
export interface CapitalCheck {
  kind: 'same' | 'different' | 'figureUnusable' | 'textRefused';
  /**
   * The page's verdict line: "大小写金额一致：1680.32 元", "大小写金额不符：小写 … 元（…），大写 … 元（…）",
   * the conversion page's message for an unusable figure, or the refusal's line.
   */
  verdict: string;
  /** The figure's amount, for 'same' and 'different'. */
  figure?: { fen: string; amount: string; canonical: string };
  /** The text as readCapital reads it. */
  reading: CapitalReading;
}

/** A code of `capitalCodes`. */
export interface CapitalCode {
  readonly name: CapitalCodeName;
  readonly message: string;
  /** true for a refusal, false for a finding. */
  readonly refusal: boolean;
}

/** The names of the fixed texts in `labels`. */
export type LabelName =
  | 'applicationTitle'
  | 'tabCalcNew'
  | 'tabRateNew'
  | 'tabCalcOld'
  | 'tabRateOld'
  | 'tabRmb'
  | 'tabContact'
  | 'taxTitle'
  | 'incomeCaption'
  | 'calculate'
  | 'reset'
  | 'resultsCaption'
  | 'formulaCaption'
  | 'rateLink'
  | 'slogan'
  | 'rmbTitle'
  | 'lowerCaseCaption'
  | 'enterHint'
  | 'convert'
  | 'clear'
  | 'upperCaseCaption'
  | 'copy'
  | 'copied'
  | 'numerals'
  | 'checkTitle'
  | 'checkFigureCaption'
  | 'checkTextCaption'
  | 'checkHint'
  | 'check'
  | 'checkFindingsCaption';

export interface ScheduleLevel {
  /** The level's inclusive upper bound of taxable income in yuan; null for the top level. */
  readonly upTo: number | null;
  /** The rate in percent (3 for 3%). */
  readonly rate: number;
  /** The quick deduction in yuan. */
  readonly quickDeduction: number;
}

export interface ScheduleTable {
  /** The monthly threshold in yuan. */
  readonly threshold: number;
  /** The levels from the lowest; each starts above the previous one's upTo (the first above 0). */
  readonly levels: readonly ScheduleLevel[];
}

/** What a calculator page and its rate table say of one schedule, as the window words it. */
export interface ScheduleTexts {
  /** "注：当前起征额为3500元。" */
  readonly thresholdNote: string;
  /** "应纳税所得额 = 工资薪金所得 - 起征额(3500元)" */
  readonly taxableIncomeFormula: string;
  /** The months of wages the schedule was the law for: "适用于 2011 年 9 月至 2018 年 9 月的工资。" */
  readonly wagePeriod: string;
  /** What the income box takes: the monthly wage after the employee's own social insurance and housing fund contributions. */
  readonly incomeNote: string;
  /** "应纳税额 = 应纳税所得额 x 税率 - 速算扣除数" */
  readonly taxFormula: string;
  readonly rateTable: {
    /** "9月 1 日起调整后的个税 7 级超额累进税率一览表" */
    readonly title: string;
    /** The three column heads. */
    readonly heads: readonly string[];
    /** Per level: its range ("全月应纳税额超过 1500 元至 4500 元"), its rate ("10%"), its quick deduction ("105"). */
    readonly rows: readonly (readonly string[])[];
  };
}

/**
 * Every call takes a text of up to 64 Mi code units (an amount is never
 * longer); a longer one is a RangeError that says how long it is. An engine
 * whose memory is exhausted throws an Error that says so, and goes on
 * working for smaller inputs.
 */
export interface Feniko {
  /** The capital text of an amount as typed ("105.30" → "壹佰零伍元叁角"). */
  toCapital(amountText: string): CapitalOutcome;
  /** toCapital for many amounts at once, in order. */
  toCapitalBatch(amountTexts: readonly string[]): CapitalOutcome[];
  /**
   * A text of amounts, one a line (LF or CR LF), to the TSV that
   * `feniko-cli rmb --tsv` writes: per line the amount, TAB, ok | message |
   * error, TAB, the text, LF. Given UTF-8 bytes (as read from a file), it
   * gives UTF-8 bytes (as written to one), with no decoding on either side.
   */
  toCapitalTsv(text: string): string;
  toCapitalTsv(bytes: Uint8Array): Uint8Array;
  /**
   * The same, handed to `write` a piece at a time, in order, instead of
   * returned: the engine's memory then holds one piece of input and one of
   * output, whatever the size of the batch. For bytes, `write` gets a view of
   * the engine's memory that is valid only until it returns (no copy is
   * made): write it out, or copy it, there. `write` may call the engine,
   * but not toCapitalTsv.
   * @throws RangeError for a line longer than 64 Mi bytes (or characters)
   * @throws Error when the engine's memory is exhausted
   */
  toCapitalTsv(bytes: Uint8Array, write: (tsv: Uint8Array) => void): void;
  toCapitalTsv(text: string, write: (tsv: string) => void): void;
  /**
   * toCapitalTsv for a stream: UTF-8 bytes (or texts) in as they arrive, a
   * line cut between two chunks included, TSV bytes out, each piece a copy
   * of its own; the engine holds only a piece at a time. In Node:
   * `await pipeline(createReadStream(amounts), (source) => feniko.toCapitalTsvStream(source), createWriteStream(tsv))`.
   * @throws RangeError for a line longer than 64 Mi bytes
   */
  toCapitalTsvStream(
    source: AsyncIterable<Uint8Array | string> | Iterable<Uint8Array | string>,
  ): AsyncGenerator<Uint8Array, void, undefined>;
  /**
   * A capital text read back: the exact amount, the converter's text for it
   * and the findings, or why the text must not stand ("壹仟陆佰捌拾元零叁角贰分"
   * → fen "168032", an optionalZero finding at 7).
   */
  readCapital(text: string): CapitalReading;
  /** Whether a figure as typed (read as toCapital reads it) and a capital text say the same amount. */
  checkCapital(figure: string, text: string): CapitalCheck;
  /** The calculator page's answer for an income as typed; the schedule defaults to 'current'. */
  calculateTax(incomeText: string, schedule?: Schedule): TaxOutcome;
  /**
   * Sets the decimal separator for reading and writing numbers, as the
   * regional setting does on the desktop: exactly one character, any text
   * that is not one character gives ".". Returns the separator now in force.
   * @throws RangeError for one character that reading would take for part of
   * the number (a digit, "+", "-", "e", "E", white space, a control
   * character) and for a text holding a lone surrogate; the separator in
   * force then stays.
   */
  setDecimalSeparator(separator: string): string;
  /** The decimal separator in force ("." at first). */
  readonly decimalSeparator: string;
  /** The size of the engine's WebAssembly memory in bytes (it grows as needed and never shrinks; what a call frees, later calls use). */
  readonly engineMemoryBytes: number;
  /** The two schedules, from the engine's tables. */
  readonly schedules: { readonly current: ScheduleTable; readonly previous: ScheduleTable };
  /** The texts that state each schedule's figures, written by the engine from its tables. */
  readonly scheduleTexts: { readonly current: ScheduleTexts; readonly previous: ScheduleTexts };
  /**
   * The fixed texts of the window's tabs and controls, by name
   * (`incomeCaption`: "收入金额：", `calculate`: "开始计算", `copied`: the copy
   * confirmation, …), and `applicationTitle` ("Feniko").
   */
  readonly labels: { readonly [name in LabelName]: string };
  /** Every finding and refusal code of readCapital, in the engine's order, frozen. */
  readonly capitalCodes: readonly CapitalCode[];
}

/**
 * Loads and starts the engine. Every call on the object it resolves to is
 * synchronous. Arguments of the wrong type throw a TypeError.
 */
export function loadFeniko(options?: LoadOptions): Promise<Feniko>;
