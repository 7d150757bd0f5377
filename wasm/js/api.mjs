// The JavaScript face of the engine: every answer comes from the page
// algorithms compiled to WebAssembly; this file only carries texts across.
// Texts go in as UTF-8 bytes (ASCII written byte by byte, anything else
// through TextEncoder) and come back as UTF-16 code units, which become
// strings without decoding.

// How the .wasm's exports answer, as wasm/Contract.h states it on the other
// side; at load the .wasm states its own, and the two must agree.
const CONTRACT = Object.freeze({
  capitalKinds: ['result', 'invalid', 'error', 'noMemory'],
  capitalKindBits: 2,
  taxKinds: ['result', 'invalid', 'taxFree', 'noMemory'],
  taxKindMask: 3,
  taxBlue: 4,
  taxSelectsIncome: 8,
  taxFlagBits: 4,
  taxLines: 6,
  taxFigures: 6,
  tsvStates: ['done', 'more', 'noMemory'],
  tsvStateBits: 2,
  separatorRefused: 1,
  separatorBits: 1,
  readingKinds: ['accepted', 'refused', 'noMemory'],
  readingKindBits: 2,
  checkKinds: ['same', 'different', 'figureUnusable', 'textRefused', 'noMemory'],
  checkKindBits: 3,
});
const CAPITAL_KIND_MASK = (1 << CONTRACT.capitalKindBits) - 1;
const CAPITAL_NO_MEMORY = CONTRACT.capitalKinds.indexOf('noMemory');
const TAX_NO_MEMORY = CONTRACT.taxKinds.indexOf('noMemory');
const TSV_STATE_MASK = (1 << CONTRACT.tsvStateBits) - 1;
const TSV_DONE = CONTRACT.tsvStates.indexOf('done');
const TSV_NO_MEMORY = CONTRACT.tsvStates.indexOf('noMemory');
const READING_KIND_MASK = (1 << CONTRACT.readingKindBits) - 1;
const READING_NO_MEMORY = CONTRACT.readingKinds.indexOf('noMemory');
const CHECK_KIND_MASK = (1 << CONTRACT.checkKindBits) - 1;
const CHECK_HAS_FIGURE = new Set(['same', 'different']);
// The .wasm's exports that the module calls, each by its name there.
const EXPORTS = Object.freeze({
  reserve: 'feniko_reserve',
  output: 'feniko_output',
  toCapital: 'feniko_to_capital',
  batchTable: 'feniko_batch_table',
  toCapitalBatch: 'feniko_to_capital_batch',
  calculateTax: 'feniko_calculate_tax',
  setDecimalSeparator: 'feniko_set_decimal_separator',
  data: 'feniko_data',
  tsvReserve: 'feniko_tsv_reserve',
  tsvOutput: 'feniko_tsv_output',
  capitalTsv: 'feniko_capital_tsv',
  capitalTsvMore: 'feniko_capital_tsv_more',
  readCapital: 'feniko_read_capital',
  checkCapital: 'feniko_check_capital',
});
const SCHEDULES = { current: 0, previous: 1 };
// A batch goes through the module's memory this many amounts at a time, and
// at most this many bytes of them (unless one amount is longer).
const BATCH_CHUNK = 1 << 16;
const BATCH_BYTES = 1 << 22;
// The longest text one call takes (and the longest line of a TSV), in code
// units: far beyond any amount, and within what the engine's memory holds
// for the reading of it.
const MAX_TEXT_UNITS = 1 << 26;
// An input buffer larger than this is given back after its call.
const KEPT_INPUT = 1 << 22;
// The TSV input goes to the engine this many bytes at a time (or one line,
// if longer).
const TSV_WINDOW = 1 << 20;
// The longest string V8 makes.
const MAX_STRING_UNITS = (1 << 29) - 24;
// Texts up to this many code units are read in one call of fromCharCode;
// longer ones through TextDecoder. A capital text has at most 30.
const SHORT_TEXT = 32;
// Answers up to this many code units are read in one call of fromCharCode
// with the units as its arguments.
const ANSWER_UNITS = 2048;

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
  let instance;
  const failure = new Promise((resolve, reject) => {
    failed = reject;
  });
  await Promise.race([
    createEngine({
      instantiateWasm(imports, receive) {
        instantiate(imports)
          .then((result) => {
            try {
              instance = result.instance;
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
  return createFeniko(instance.exports);
}

// The exports by the module's names for them; each must be there.
function engineFunctions(exports) {
  const call = {};
  for (const [name, exported] of Object.entries(EXPORTS)) {
    if (typeof exports[exported] !== 'function') {
      throw new Error(`loadFeniko: the .wasm is not this module's engine: it has no export ${exported}`);
    }
    call[name] = exports[exported];
  }
  return call;
}

// The names of the contract on which the .wasm and this module disagree.
function disagreements(stated) {
  const names = new Set([...Object.keys(CONTRACT), ...Object.keys(stated ?? {})]);
  return [...names].filter((name) => JSON.stringify(CONTRACT[name]) !== JSON.stringify(stated?.[name]));
}

function createFeniko(exports) {
  const call = engineFunctions(exports);
  const encoder = new TextEncoder();
  const utf16 = new TextDecoder('utf-16le');

  let bytes, units, words;
  let inputAt = 0;
  let inputCapacity = 0;
  let outputAt = 0;
  const tsvOutputAt = call.tsvOutput();

  // The views of the memory, made again after it grew (which detaches the
  // old buffer, leaving the views empty).
  function views() {
    if (bytes === undefined || bytes.length === 0) {
      const { buffer } = exports.memory;
      bytes = new Uint8Array(buffer);
      units = new Uint16Array(buffer);
      words = new Uint32Array(buffer);
    }
  }
  function memoryBytes() {
    return exports.memory.buffer.byteLength;
  }
  function noMemory(what, size) {
    return new Error(`${what}: the engine's memory is exhausted (${memoryBytes()} bytes, no room for ` +
      `${size} more); the engine goes on working for smaller inputs`);
  }
  function reserve(capacity, what) {
    const at = call.reserve(capacity);
    if (at === 0) throw noMemory(what, capacity);
    inputAt = at;
    inputCapacity = capacity;
    outputAt = call.output() >>> 1;
    views();
  }
  reserve(4096, 'loadFeniko');
  // After a call on a large text: its room is given back.
  function shrink() {
    if (inputCapacity > KEPT_INPUT) reserve(4096, 'the engine');
  }
  function tooLong(what, length) {
    return new RangeError(`${what} is ${length} characters long; one call takes at most ${MAX_TEXT_UNITS} ` +
      `(${MAX_TEXT_UNITS / (1 << 20)} Mi)`);
  }

  // Writes `text` as UTF-8 at `at` in the input, up to `end`; returns the
  // number of bytes, or -1 when it does not fit.
  function put(text, at, end) {
    const length = text.length;
    if (at + length > end) return -1;
    for (let i = 0; i < length; i++) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) {
        const { read, written } = encoder.encodeInto(text.slice(i), bytes.subarray(at + i, end));
        return read === length - i ? i + written : -1;
      }
      bytes[at + i] = unit;
    }
    return length;
  }
  // The text in the input: in the room there is, else in room for its
  // length (which all of ASCII fits in), else for 3 bytes a unit.
  function putInput(text, what) {
    if (text.length > MAX_TEXT_UNITS) throw tooLong(what, text.length);
    views();
    let size = put(text, inputAt, inputAt + inputCapacity);
    if (size < 0 && text.length > inputCapacity) {
      reserve(text.length, what);
      size = put(text, inputAt, inputAt + inputCapacity);
    }
    if (size >= 0) return size;
    reserve(text.length * 3, what);
    return put(text, inputAt, inputAt + inputCapacity);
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
    const name = CONTRACT.capitalKinds[kind];
    return name === 'result' ? { kind: name, text } : { kind: name, message: text };
  }

  function toCapital(amountText) {
    requireString(amountText, 'toCapital: the amount');
    const packed = call.toCapital(putInput(amountText, 'toCapital: the amount'));
    const kind = packed & CAPITAL_KIND_MASK;
    if (kind === CAPITAL_NO_MEMORY) {
      shrink();
      throw noMemory('toCapital', amountText.length);
    }
    views();
    const outcome = capitalOutcome(kind, take(outputAt, packed >>> CONTRACT.capitalKindBits));
    shrink();
    return outcome;
  }

  function toCapitalBatch(amounts) {
    if (!Array.isArray(amounts)) {
      throw new TypeError(`toCapitalBatch: the amounts must be an array of strings, not ${describe(amounts)}`);
    }
    const results = new Array(amounts.length);
    try {
      for (let first = 0; first < amounts.length;) {
        // As many amounts as BATCH_CHUNK and BATCH_BYTES take; at least one.
        let count = 0;
        let units3 = 0;
        while (first + count < amounts.length && count < BATCH_CHUNK) {
          const i = first + count;
          const amount = amounts[i];
          if (typeof amount !== 'string') {
            throw new TypeError(`toCapitalBatch: amount ${i} must be a string, not ${describe(amount)}`);
          }
          if (amount.length > MAX_TEXT_UNITS) throw tooLong(`toCapitalBatch: amount ${i}`, amount.length);
          if (count > 0 && units3 + amount.length * 3 > BATCH_BYTES) break;
          units3 += amount.length * 3;
          count++;
        }
        if (units3 > inputCapacity) reserve(units3, 'toCapitalBatch');
        const tableAt = call.batchTable(count);
        if (tableAt === 0 && count > 0) throw noMemory('toCapitalBatch', count * 4);
        const table = tableAt >>> 2;
        views();
        let at = 0;
        for (let i = 0; i < count; i++) {
          at += put(amounts[first + i], inputAt + at, inputAt + inputCapacity);
          words[table + i] = at;
        }
        const start = call.toCapitalBatch(count) >>> 1;
        if (start === 0) throw noMemory('toCapitalBatch', units3);
        // The batch may have moved the output to make room.
        outputAt = start;
        views();
        let from = start;
        for (let i = 0; i < count; i++) {
          const packed = words[table + i];
          const to = start + (packed >>> CONTRACT.capitalKindBits);
          results[first + i] = capitalOutcome(packed & CAPITAL_KIND_MASK, take(from, to - from));
          from = to;
        }
        first += count;
      }
    } finally {
      shrink();
    }
    return results;
  }

  // The TSV of lines put in the TSV input by `fill(at, end)`, which returns
  // their size in bytes (room for `capacity` is made): whole lines, each
  // ended by LF, unless `last`. Each piece goes to `emit` as a view of the
  // engine's memory, valid until `emit` returns.
  let tsvBusy = false;
  function runTsv(what, capacity, fill, last, emit) {
    if (tsvBusy) throw new Error(`${what}: called again from inside its own write; copy the piece and write it after`);
    const at = call.tsvReserve(capacity);
    if (at === 0) throw noMemory(what, capacity);
    tsvBusy = true;
    try {
      views();
      let status = call.capitalTsv(fill(at, at + capacity), last ? 1 : 0);
      for (;;) {
        const state = status & TSV_STATE_MASK;
        if (state === TSV_NO_MEMORY) throw noMemory(what, capacity);
        views();
        const size = status >>> CONTRACT.tsvStateBits;
        if (size > 0) emit(bytes.subarray(tsvOutputAt, tsvOutputAt + size));
        if (state === TSV_DONE) break;
        status = call.capitalTsvMore();
      }
    } finally {
      tsvBusy = false;
      if (capacity > KEPT_INPUT) call.tsvReserve(0);
    }
  }

  // A run of UTF-8 bytes into TSV, a window at a time; the start of a line
  // whose LF has not come yet waits for the next push.
  function tsvBytes(what) {
    let carried = [];
    let carriedSize = 0;
    const run = (parts, size, last, emit) => runTsv(what, size, (at) => {
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return size;
    }, last, emit);
    const checkLine = (size) => {
      if (size > MAX_TEXT_UNITS) {
        throw new RangeError(`${what}: a line is ${size} bytes long or more; one line may take at most ` +
          `${MAX_TEXT_UNITS} (${MAX_TEXT_UNITS / (1 << 20)} MiB)`);
      }
    };
    const carry = (part) => {
      checkLine(carriedSize + part.length);
      carried.push(part.slice());
      carriedSize += part.length;
    };
    return {
      push(chunk, emit) {
        for (let from = 0; from < chunk.length;) {
          const windowEnd = Math.min(chunk.length, from + TSV_WINDOW);
          let newline = chunk.lastIndexOf(10, windowEnd - 1);
          if (newline < from) {
            // One line beyond the window.
            newline = windowEnd === chunk.length ? -1 : chunk.indexOf(10, windowEnd);
            checkLine(carriedSize + (newline < 0 ? chunk.length : newline + 1) - from);
          }
          if (newline < 0) {
            carry(chunk.subarray(from));
            return;
          }
          const lines = chunk.subarray(from, newline + 1);
          run(carried.length === 0 ? [lines] : [...carried, lines], carriedSize + lines.length, false, emit);
          carried = [];
          carriedSize = 0;
          from = newline + 1;
        }
      },
      end(emit) {
        run(carried, carriedSize, true, emit);
        carried = [];
        carriedSize = 0;
      },
    };
  }

  // A text into TSV, a window of lines at a time.
  function tsvText(text, emit) {
    const what = 'toCapitalTsv';
    for (let from = 0; from < text.length;) {
      const windowEnd = Math.min(text.length, from + TSV_WINDOW / 4);
      let newline = windowEnd === text.length ? text.length - 1 : text.lastIndexOf('\n', windowEnd - 1);
      if (newline < from) newline = text.indexOf('\n', windowEnd);
      const to = newline < 0 ? text.length : newline + 1;
      if (to - from > MAX_TEXT_UNITS) throw tooLong(`${what}: a line`, to - from);
      const lines = text.slice(from, to);
      runTsv(what, lines.length * 3, (at, end) => encoder.encodeInto(lines, bytes.subarray(at, end)).written,
        to === text.length, emit);
      from = to;
    }
  }

  // A text gives a text. UTF-8 bytes (as read from a file) give UTF-8 bytes
  // (as written to one), with no decoding on either side: a copy, or, for
  // `write`, views of the engine's memory, a piece at a time, each for the
  // length of its call, which spares the copy (the way to write a large
  // batch out).
  function toCapitalTsv(input, write) {
    if (write !== undefined && typeof write !== 'function') {
      throw new TypeError(`toCapitalTsv: write must be a function, not ${describe(write)}`);
    }
    if (input instanceof Uint8Array) {
      const session = tsvBytes('toCapitalTsv');
      if (write !== undefined) {
        session.push(input, write);
        session.end(write);
        return undefined;
      }
      const pieces = [];
      let size = 0;
      const keep = (piece) => {
        pieces.push(piece.slice());
        size += piece.length;
      };
      session.push(input, keep);
      session.end(keep);
      const tsv = new Uint8Array(size);
      let at = 0;
      for (const piece of pieces) {
        tsv.set(piece, at);
        at += piece.length;
      }
      return tsv;
    }
    if (typeof input !== 'string') {
      throw new TypeError(`toCapitalTsv: the input must be a string or a Uint8Array, not ${describe(input)}`);
    }
    const utf8 = new TextDecoder('utf-8');
    if (write !== undefined) {
      tsvText(input, (piece) => write(utf8.decode(piece, { stream: true })));
      return undefined;
    }
    const pieces = [];
    tsvText(input, (piece) => pieces.push(utf8.decode(piece, { stream: true })));
    let length = 0;
    for (const piece of pieces) length += piece.length;
    if (length > MAX_STRING_UNITS) {
      throw new RangeError(`toCapitalTsv: the TSV is ${length} characters long, more than a string holds; ` +
        'give the input as bytes (a Uint8Array) with write, or use toCapitalTsvStream');
    }
    return pieces.join('');
  }

  // The same for a stream: bytes (or texts) in, as they arrive, TSV bytes
  // out, each piece a copy of its own. The engine holds nothing between two
  // pieces, so other calls may come in between.
  async function* toCapitalTsvStream(source) {
    const iterator = source?.[Symbol.asyncIterator] ?? source?.[Symbol.iterator];
    if (typeof iterator !== 'function' || typeof source === 'string') {
      throw new TypeError(`toCapitalTsvStream: the source must be an iterable or async iterable of Uint8Array chunks, not ${describe(source)}`);
    }
    const session = tsvBytes('toCapitalTsvStream');
    let out = [];
    const keep = (piece) => out.push(piece.slice());
    for await (const piece of source) {
      const chunk = typeof piece === 'string' ? encoder.encode(piece) : piece;
      if (!(chunk instanceof Uint8Array)) {
        throw new TypeError(`toCapitalTsvStream: a chunk must be a Uint8Array or a string, not ${describe(piece)}`);
      }
      // A window at a time, so that a large chunk's TSV is not all held.
      for (let from = 0; from < chunk.length; from += TSV_WINDOW) {
        session.push(chunk.subarray(from, from + TSV_WINDOW), keep);
        const ready = out;
        out = [];
        yield* ready;
      }
    }
    session.end(keep);
    yield* out;
  }

  function calculateTax(incomeText, schedule = 'current') {
    requireString(incomeText, 'calculateTax: the income');
    if (typeof schedule !== 'string' || !Object.hasOwn(SCHEDULES, schedule)) {
      throw new TypeError(`calculateTax: the schedule must be 'current' or 'previous', not ${
        typeof schedule === 'string' ? `'${schedule}'` : describe(schedule)}`);
    }
    const packed = call.calculateTax(putInput(incomeText, 'calculateTax: the income'), SCHEDULES[schedule]);
    shrink();
    const kind = packed & CONTRACT.taxKindMask;
    if (kind === TAX_NO_MEMORY) throw noMemory('calculateTax', incomeText.length);
    views();
    const { taxLines, taxFigures } = CONTRACT;
    const texts = take(outputAt, packed >>> CONTRACT.taxFlagBits).split('\0');
    return {
      kind: CONTRACT.taxKinds[kind],
      lines: texts.slice(0, taxLines),
      figures: texts.slice(taxLines, taxLines + taxFigures),
      message: texts[taxLines + taxFigures],
      colour: packed & CONTRACT.taxBlue ? 'blue' : 'red',
      selectsIncome: (packed & CONTRACT.taxSelectsIncome) !== 0,
    };
  }

  // Two texts one after the other in the input; returns the size of each.
  function putPair(first, second, what) {
    const length = first.length + second.length;
    if (length > MAX_TEXT_UNITS) throw tooLong(what, length);
    if (length * 3 > inputCapacity) reserve(length * 3, what);
    views();
    const firstBytes = put(first, inputAt, inputAt + inputCapacity);
    return [firstBytes, put(second, inputAt + firstBytes, inputAt + inputCapacity)];
  }

  // The answer's texts, each ended by U+0000, from the output (which the
  // call may have moved). A reading's answer is some 100 code units: one
  // call of fromCharCode makes it quicker than TextDecoder.
  function answerTexts(count) {
    outputAt = call.output() >>> 1;
    views();
    const text = count <= ANSWER_UNITS ? String.fromCharCode.apply(null, units.subarray(outputAt, outputAt + count))
      : take(outputAt, count);
    return text.split('\0');
  }

  // A note's three texts from `at`: its code's index, position and line.
  function note(texts, at) {
    const code = capitalCodes[Number(texts[at])];
    return { code: code.name, message: code.message, position: Number(texts[at + 1]), shown: texts[at + 2] };
  }
  // A reading of `kind` from its texts at `at`, as Contract.h lays them out.
  function reading(kind, texts, at) {
    if (CONTRACT.readingKinds[kind] === 'refused') return { kind: 'refused', refusal: note(texts, at) };
    const findings = [];
    // The texts end with an empty one, behind the last U+0000.
    for (let i = at + 3; i + 3 < texts.length; i += 3) findings.push(note(texts, i));
    return { kind: 'accepted', fen: texts[at], amount: texts[at + 1], canonical: texts[at + 2], findings };
  }

  function readCapital(text) {
    requireString(text, 'readCapital: the text');
    const packed = call.readCapital(putInput(text, 'readCapital: the text'));
    shrink();
    const kind = packed & READING_KIND_MASK;
    if (kind === READING_NO_MEMORY) throw noMemory('readCapital', text.length);
    return reading(kind, answerTexts(packed >>> CONTRACT.readingKindBits), 0);
  }

  function checkCapital(figure, text) {
    requireString(figure, 'checkCapital: the figure');
    requireString(text, 'checkCapital: the text');
    const [figureBytes, textBytes] = putPair(figure, text, 'checkCapital: the figure and the text');
    const packed = call.checkCapital(figureBytes, textBytes);
    shrink();
    const kind = CONTRACT.checkKinds[packed & CHECK_KIND_MASK];
    if (kind === 'noMemory') throw noMemory('checkCapital', figure.length + text.length);
    const texts = answerTexts(packed >>> CONTRACT.checkKindBits);
    const outcome = { kind, verdict: texts[0] };
    let at = 1;
    if (CHECK_HAS_FIGURE.has(kind)) {
      outcome.figure = { fen: texts[1], amount: texts[2], canonical: texts[3] };
      at = 4;
    }
    outcome.reading = reading(Number(texts[at]), texts, at + 1);
    return outcome;
  }

  let separator = '.';
  function setDecimalSeparator(text) {
    requireString(text, 'setDecimalSeparator: the separator');
    // Checked here: the UTF-8 of a lone surrogate would be U+FFFD, a
    // character the engine would take.
    if (LONE_SURROGATE.test(text)) throw refusedSeparator(text, NOT_A_CHARACTER, separator);
    const packed = call.setDecimalSeparator(putInput(text, 'setDecimalSeparator: the separator'));
    if (packed & CONTRACT.separatorRefused) throw refusedSeparator(text, PART_OF_A_NUMBER, separator);
    separator = take(outputAt, packed >>> CONTRACT.separatorBits);
    return separator;
  }

  const dataUnits = call.data();
  if (dataUnits === 0) throw noMemory('loadFeniko', 0);
  // The output may have moved to make room.
  outputAt = call.output() >>> 1;
  views();
  const data = JSON.parse(take(outputAt, dataUnits));
  const disagreeing = disagreements(data.contract);
  if (disagreeing.length > 0) {
    throw new Error(`loadFeniko: the .wasm is not this module's engine: it answers otherwise in ${disagreeing.join(', ')}`);
  }
  const { schedules, scheduleTexts, labels, capitalCodes } = deepFreeze(data);

  return Object.freeze({
    toCapital,
    toCapitalBatch,
    toCapitalTsv,
    toCapitalTsvStream,
    calculateTax,
    readCapital,
    checkCapital,
    setDecimalSeparator,
    get decimalSeparator() {
      return separator;
    },
    get engineMemoryBytes() {
      return memoryBytes();
    },
    schedules,
    scheduleTexts,
    labels,
    capitalCodes,
  });
}

// The instance and module from what the caller has: the bytes of the .wasm
// (an ArrayBuffer or a typed array, such as a Node Buffer) or a compiled
// WebAssembly.Module.
export async function instantiateFrom(wasmBinary, imports) {
  if (wasmBinary instanceof WebAssembly.Module) {
    return { instance: await WebAssembly.instantiate(wasmBinary, imports), module: wasmBinary };
  }
  checkWasmBinary(wasmBinary);
  return WebAssembly.instantiate(wasmBinary, imports);
}

// The same at once, for Node: compiling this small .wasm on the calling
// thread takes a few milliseconds, while the asynchronous compile waits for
// V8's background threads, which on a busy machine took several times longer
// than the work (browsers refuse it on their main thread, so only Node).
export function instantiateNow(wasmBinary, imports) {
  if (!(wasmBinary instanceof WebAssembly.Module)) checkWasmBinary(wasmBinary);
  const module = wasmBinary instanceof WebAssembly.Module ? wasmBinary : new WebAssembly.Module(wasmBinary);
  return { instance: new WebAssembly.Instance(module, imports), module };
}

function checkWasmBinary(wasmBinary) {
  if (!(wasmBinary instanceof ArrayBuffer) && !ArrayBuffer.isView(wasmBinary)) {
    throw new TypeError(`loadFeniko: wasmBinary must be an ArrayBuffer, a typed array or a WebAssembly.Module, not ${describe(wasmBinary)}`);
  }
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
