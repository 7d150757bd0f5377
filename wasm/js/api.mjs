// The JavaScript face of the engine: every answer comes from the page
// algorithms compiled to WebAssembly; this file only carries texts across.
// Texts go in as UTF-8 bytes (ASCII written byte by byte, anything else
// through TextEncoder) and come back as UTF-16 code units, which become
// strings without decoding.

const CAPITAL_KINDS = ['result', 'invalid', 'error'];
const TAX_KINDS = ['result', 'invalid', 'taxFree'];
const SCHEDULES = { current: 0, previous: 1 };
// A batch goes through the module's memory this many amounts at a time.
const BATCH_CHUNK = 1 << 16;
// Texts up to this many code units are read in one call of fromCharCode;
// longer ones through TextDecoder. A capital text has at most 30.
const SHORT_TEXT = 32;

function describe(value) {
  if (value === null || value === undefined) return String(value);
  if (Array.isArray(value)) return 'an array';
  return typeof value === 'object' ? 'an object' : `a ${typeof value}`;
}

function requireString(value, what) {
  if (typeof value !== 'string') {
    throw new TypeError(`${what} must be a string, not ${describe(value)}`);
  }
}

const LONE_SURROGATE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;

// The separator named with its code points, since several of those refused
// (white space, control characters) print as nothing.
function refusedSeparator(text, why, inForce) {
  const codes = Array.from(text, (c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`);
  return new RangeError(`setDecimalSeparator: ${JSON.stringify(text)} (${codes.join(' ')}) cannot be the ` +
    `decimal separator: ${why}; the separator stays ${JSON.stringify(inForce)}`);
}
const PART_OF_A_NUMBER = 'reading numbers would take it for part of the number ' +
  '(digits, +, -, e, E, white space and control characters are refused)';
const NOT_A_CHARACTER = 'it holds a lone surrogate, which is no character';

function deepFreeze(value) {
  if (value && typeof value === 'object') {
    for (const key of Object.keys(value)) deepFreeze(value[key]);
    Object.freeze(value);
  }
  return value;
}

// Loads the engine: `createEngine` is Emscripten's factory, `instantiate`
// turns its imports into { instance, module }. Resolves to the API object.
export async function loadEngine(createEngine, instantiate) {
  let failed;
  const failure = new Promise((resolve, reject) => {
    failed = reject;
  });
  const engine = await Promise.race([
    createEngine({
      instantiateWasm(imports, receive) {
        instantiate(imports)
          .then((result) => {
            try {
              receive(result.instance, result.module);
            } catch (error) {
              throw new Error(`loadFeniko: the .wasm is not the Feniko engine (${error.message})`);
            }
          })
          .catch(failed);
        return {};
      },
      print() {},
      printErr() {},
      onAbort(what) {
        failed(new Error(`the Feniko engine stopped: ${what}`));
      },
    }),
    failure,
  ]);
  return createFeniko(engine);
}

// Emscripten's wrappers replace themselves with the module's own function
// on their first call: each is called once here, and then kept.
function engineFunctions(engine) {
  engine._feniko_reserve(0);
  engine._feniko_output();
  engine._feniko_to_capital(0);
  engine._feniko_batch_table(0);
  engine._feniko_to_capital_batch(0);
  engine._feniko_calculate_tax(0, 0);
  engine._feniko_schedules();
  engine._feniko_schedule_texts();
  engine._feniko_labels();
  engine._feniko_capital_tsv(0);
  engine._feniko_tsv_output();
  return {
    reserve: engine._feniko_reserve,
    output: engine._feniko_output,
    toCapital: engine._feniko_to_capital,
    batchTable: engine._feniko_batch_table,
    toCapitalBatch: engine._feniko_to_capital_batch,
    calculateTax: engine._feniko_calculate_tax,
    setDecimalSeparator: engine._feniko_set_decimal_separator,
    schedules: engine._feniko_schedules,
    scheduleTexts: engine._feniko_schedule_texts,
    labels: engine._feniko_labels,
    capitalTsv: engine._feniko_capital_tsv,
    tsvOutput: engine._feniko_tsv_output,
  };
}

function createFeniko(engine) {
  const call = engineFunctions(engine);
  const encoder = new TextEncoder();
  const utf8 = new TextDecoder('utf-8');
  const utf16 = new TextDecoder('utf-16le');

  let bytes, units, words;
  let inputAt = 0;
  let inputCapacity = 0;
  let outputAt = 0;

  // The views of the memory, made again after it grew (which detaches the
  // old buffer, leaving the views empty).
  function views() {
    if (bytes === undefined || bytes.length === 0) {
      const buffer = engine.HEAPU8.buffer;
      bytes = new Uint8Array(buffer);
      units = new Uint16Array(buffer);
      words = new Uint32Array(buffer);
    }
  }
  function reserve(capacity) {
    inputAt = call.reserve(capacity);
    inputCapacity = capacity;
    outputAt = call.output() >>> 1;
    views();
  }
  reserve(4096);

  // Writes `text` as UTF-8 at `at` in the input (room for 3 bytes a unit
  // must be reserved); returns the number of bytes.
  function put(text, at) {
    const length = text.length;
    for (let i = 0; i < length; i++) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) {
        const end = inputAt + inputCapacity;
        return i + encoder.encodeInto(text.slice(i), bytes.subarray(at + i, end)).written;
      }
      bytes[at + i] = unit;
    }
    return length;
  }
  function putInput(text) {
    if (text.length * 3 > inputCapacity) reserve(text.length * 3);
    views();
    return put(text, inputAt);
  }

  // The text of `count` code units at unit `start`. Most answers are short:
  // one call with 32 units (the output always has room behind an answer) is
  // the quickest way from memory to a string.
  function take(start, count) {
    if (count > SHORT_TEXT) return utf16.decode(units.subarray(start, start + count));
    const u = units;
    const a = start;
    const text = String.fromCharCode(u[a], u[a + 1], u[a + 2], u[a + 3], u[a + 4], u[a + 5], u[a + 6], u[a + 7],
      u[a + 8], u[a + 9], u[a + 10], u[a + 11], u[a + 12], u[a + 13], u[a + 14], u[a + 15],
      u[a + 16], u[a + 17], u[a + 18], u[a + 19], u[a + 20], u[a + 21], u[a + 22], u[a + 23],
      u[a + 24], u[a + 25], u[a + 26], u[a + 27], u[a + 28], u[a + 29], u[a + 30], u[a + 31]);
    return count === SHORT_TEXT ? text : text.slice(0, count);
  }

  function capitalOutcome(kind, text) {
    return kind === 0 ? { kind: 'result', text } : { kind: CAPITAL_KINDS[kind], message: text };
  }

  function toCapital(amountText) {
    requireString(amountText, 'toCapital: the amount');
    const packed = call.toCapital(putInput(amountText));
    views();
    return capitalOutcome(packed & 3, take(outputAt, packed >>> 2));
  }

  function toCapitalBatch(amounts) {
    if (!Array.isArray(amounts)) {
      throw new TypeError(`toCapitalBatch: the amounts must be an array of strings, not ${describe(amounts)}`);
    }
    const results = new Array(amounts.length);
    for (let first = 0; first < amounts.length; first += BATCH_CHUNK) {
      const count = Math.min(BATCH_CHUNK, amounts.length - first);
      let units3 = 0;
      for (let i = first; i < first + count; i++) {
        const amount = amounts[i];
        if (typeof amount !== 'string') {
          throw new TypeError(`toCapitalBatch: amount ${i} must be a string, not ${describe(amount)}`);
        }
        units3 += amount.length * 3;
      }
      if (units3 > inputCapacity) reserve(units3);
      const table = call.batchTable(count) >>> 2;
      views();
      let at = 0;
      for (let i = 0; i < count; i++) {
        at += put(amounts[first + i], inputAt + at);
        words[table + i] = at;
      }
      const start = call.toCapitalBatch(count) >>> 1;
      // The batch may have moved the output to make room.
      outputAt = start;
      views();
      let from = start;
      for (let i = 0; i < count; i++) {
        const packed = words[table + i];
        const to = start + (packed >>> 2);
        results[first + i] = capitalOutcome(packed & 3, take(from, to - from));
        from = to;
      }
    }
    return results;
  }

  // A text gives a text. UTF-8 bytes (as read from a file) give UTF-8 bytes
  // (as written to one), with no decoding on either side: a copy, or, for
  // `write`, a view of the engine's memory for the length of that call,
  // which spares the copy (the way to write a large batch out).
  function toCapitalTsv(input, write) {
    if (write !== undefined && typeof write !== 'function') {
      throw new TypeError(`toCapitalTsv: write must be a function, not ${describe(write)}`);
    }
    if (input instanceof Uint8Array) {
      if (input.length > inputCapacity) reserve(input.length);
      views();
      bytes.set(input, inputAt);
      const size = call.capitalTsv(input.length);
      const at = call.tsvOutput();
      views();
      if (write === undefined) return bytes.slice(at, at + size);
      write(bytes.subarray(at, at + size));
      return undefined;
    }
    if (typeof input !== 'string') {
      throw new TypeError(`toCapitalTsv: the input must be a string or a Uint8Array, not ${describe(input)}`);
    }
    const size = call.capitalTsv(putInput(input));
    const at = call.tsvOutput();
    views();
    const text = utf8.decode(bytes.subarray(at, at + size));
    if (write === undefined) return text;
    write(text);
    return undefined;
  }

  function calculateTax(incomeText, schedule = 'current') {
    requireString(incomeText, 'calculateTax: the income');
    if (typeof schedule !== 'string' || !Object.hasOwn(SCHEDULES, schedule)) {
      throw new TypeError(`calculateTax: the schedule must be 'current' or 'previous', not ${
        typeof schedule === 'string' ? `'${schedule}'` : describe(schedule)}`);
    }
    const packed = call.calculateTax(putInput(incomeText), SCHEDULES[schedule]);
    views();
    const texts = take(outputAt, packed >>> 4).split('\0');
    return {
      kind: TAX_KINDS[packed & 3],
      lines: texts.slice(0, 6),
      figures: texts.slice(6, 12),
      message: texts[12],
      colour: packed & 4 ? 'blue' : 'red',
      selectsIncome: (packed & 8) !== 0,
    };
  }

  let separator = '.';
  function setDecimalSeparator(text) {
    requireString(text, 'setDecimalSeparator: the separator');
    // Checked here: the UTF-8 of a lone surrogate would be U+FFFD, a
    // character the engine would take.
    if (LONE_SURROGATE.test(text)) throw refusedSeparator(text, NOT_A_CHARACTER, separator);
    const packed = call.setDecimalSeparator(putInput(text));
    if (packed & 1) throw refusedSeparator(text, PART_OF_A_NUMBER, separator);
    separator = take(outputAt, packed >>> 1);
    return separator;
  }

  const schedules = deepFreeze(JSON.parse(take(outputAt, call.schedules())));
  const scheduleTexts = deepFreeze(JSON.parse(take(outputAt, call.scheduleTexts())));
  const labels = deepFreeze(JSON.parse(take(outputAt, call.labels())));

  return Object.freeze({
    toCapital,
    toCapitalBatch,
    toCapitalTsv,
    calculateTax,
    setDecimalSeparator,
    get decimalSeparator() {
      return separator;
    },
    schedules,
    scheduleTexts,
    labels,
  });
}

// The instance and module from what the caller has: the bytes of the .wasm
// (an ArrayBuffer or a typed array, such as a Node Buffer) or a compiled
// WebAssembly.Module.
export async function instantiateFrom(wasmBinary, imports) {
  if (wasmBinary instanceof WebAssembly.Module) {
    return { instance: await WebAssembly.instantiate(wasmBinary, imports), module: wasmBinary };
  }
  if (!(wasmBinary instanceof ArrayBuffer) && !ArrayBuffer.isView(wasmBinary)) {
    throw new TypeError(`loadFeniko: wasmBinary must be an ArrayBuffer, a typed array or a WebAssembly.Module, not ${describe(wasmBinary)}`);
  }
  return WebAssembly.instantiate(wasmBinary, imports);
}

// Where Node reads the .wasm from: `wasmUrl` (if given) as a path or a
// file: URL. Any
// other URL is refused with the way to use it (Node's fetch would do, but
// where the bytes come from is the caller's choice to make).
export function nodeWasmLocation(wasmUrl) {
  const text = String(wasmUrl);
  const scheme = /^([a-z][a-z0-9+.-]+):/i.exec(text)?.[1];
  if (scheme !== undefined && scheme.toLowerCase() !== 'file') {
    throw new TypeError(`loadFeniko: in Node, wasmUrl is a path or a file: URL, not ${text}; ` +
      'to use a .wasm from the network, fetch its bytes and pass them as wasmBinary');
  }
  return wasmUrl;
}

// The options of loadFeniko, checked.
export function loadOptions(options) {
  if (options === undefined) return {};
  if (options === null || typeof options !== 'object') {
    throw new TypeError(`loadFeniko: the options must be an object, not ${describe(options)}`);
  }
  const { wasmUrl, wasmBinary } = options;
  if (wasmUrl !== undefined && typeof wasmUrl !== 'string' && !(wasmUrl instanceof URL)) {
    throw new TypeError(`loadFeniko: wasmUrl must be a string or a URL, not ${describe(wasmUrl)}`);
  }
  return { wasmUrl, wasmBinary };
}
