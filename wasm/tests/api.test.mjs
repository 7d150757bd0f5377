// The package's API as a JavaScript user meets it: answers, argument errors,
// texts that make the module's memory grow, and the ways of loading it.
// FENIKO_PACKAGE names the built package folder.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { Readable, Writable } from 'node:stream';
import { pipeline } from 'node:stream/promises';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { fullLengthAmounts } from './cases.mjs';

assert.ok(process.env.FENIKO_PACKAGE, 'FENIKO_PACKAGE names the package folder');
const packageDir = resolve(process.env.FENIKO_PACKAGE);
const { loadFeniko } = await import(pathToFileURL(join(packageDir, 'node.mjs')).href);
const feniko = await loadFeniko();

const INVALID_AMOUNT = '请检查输入的小写金额是否有效。';
const ZERO_LINES = ['收入金额：0.00元', '应纳税所得额：0.00元', '适用税率：0%', '速算扣除数：0.00元', '应纳税额：0.00元', '税后收入：0.00元'];
const NO_FIGURES = ['', '', '', '', '', ''];

test('toCapital gives the text, the page message or the general error, told apart by kind', () => {
  const cases = [
    ['105.30', { kind: 'result', text: '壹佰零伍元叁角' }],
    ['1.00', { kind: 'result', text: '壹元整' }],
    ['0', { kind: 'result', text: '' }],
    ['9999999999999.99', { kind: 'result', text: '玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分' }],
    ['abc', { kind: 'invalid', message: INVALID_AMOUNT }],
    ['', { kind: 'invalid', message: INVALID_AMOUNT }],
    ['１０', { kind: 'invalid', message: INVALID_AMOUNT }],
    ['-5', { kind: 'error', message: "'-' is not a valid integer value." }],
    ['10000000000000', { kind: 'error', message: '金额超出转换范围(最大 9999999999999.99 元)' }],
  ];
  for (const [amount, expected] of cases) assert.deepEqual(feniko.toCapital(amount), expected, amount);
});

test('calculateTax gives what the calculator page shows', () => {
  assert.deepEqual(feniko.calculateTax('5000', 'current'), {
    kind: 'result',
    lines: ['收入金额：5000 元', '应纳税所得额：1500 元', '适用税率：3%', '速算扣除数：0 元', '应纳税额：45 元', '税后收入：4955 元'],
    figures: ['5000', '1500', '3', '0', '45', '4955'],
    message: '',
    colour: 'red',
    selectsIncome: false,
  });
  // The previous schedule's own bits: tax in extended precision.
  assert.deepEqual(feniko.calculateTax('2191.9', 'previous').figures,
    ['2191.9', '191.9', '5', '0', '9.59500000000001', '2182.305']);
  assert.deepEqual(feniko.calculateTax('3000'), {
    kind: 'taxFree', lines: ZERO_LINES, figures: NO_FIGURES,
    message: '收入金额小于等于3500元，不必纳税!', colour: 'blue', selectsIncome: false,
  });
  assert.deepEqual(feniko.calculateTax('x', 'previous'), {
    kind: 'invalid', lines: ZERO_LINES, figures: NO_FIGURES,
    message: '请输入有效的金额', colour: 'red', selectsIncome: true,
  });
});

test('arguments of the wrong type are TypeErrors, and the module goes on working', () => {
  const calls = [
    () => feniko.toCapital(105.3),
    () => feniko.toCapital(undefined),
    () => feniko.toCapital(new String('1')),
    () => feniko.toCapitalBatch('105.30'),
    () => feniko.toCapitalBatch(['1', 2]),
    () => feniko.toCapitalTsv(null),
    () => feniko.toCapitalTsv(new Uint16Array(2)),
    () => feniko.toCapitalTsv('1', 'out.tsv'),
    () => feniko.calculateTax(5000),
    () => feniko.calculateTax('5000', 'Current'),
    () => feniko.calculateTax('5000', 0),
    () => feniko.setDecimalSeparator(44),
    () => feniko.readCapital(10000),
    () => feniko.readCapital(),
    () => feniko.checkCapital(100, '壹佰元整'),
    () => feniko.checkCapital('100'),
    () => feniko.checkCapital('100', ['壹佰元整']),
  ];
  for (const call of calls) assert.throws(call, TypeError, call.toString());
  assert.throws(() => feniko.toCapitalBatch(['1', 2]), /amount 1 must be a string, not a number/);
  assert.throws(() => feniko.toCapital(), /the amount must be a string, not undefined$/);
  assert.throws(() => feniko.toCapital(null), /the amount must be a string, not null$/);
  assert.throws(() => feniko.toCapital([]), /the amount must be a string, not an array$/);
  assert.deepEqual(feniko.toCapital('105.30'), { kind: 'result', text: '壹佰零伍元叁角' });
});

const note = (code, position) => {
  const { message } = feniko.capitalCodes.find((c) => c.name === code);
  return { code, message, position, shown: `第 ${position + 1} 字：${message}` };
};

test('readCapital gives the exact amount, the converter\'s text and each finding, or the refusal and where', () => {
  const accepted = (fen, amount, canonical, findings = []) => ({ kind: 'accepted', fen, amount, canonical, findings });
  const cases = [
    ['壹仟陆佰捌拾元叁角贰分', accepted('168032', '1680.32', '壹仟陆佰捌拾元叁角贰分')],
    ['人民币壹仟陆佰捌拾元零叁角贰分', accepted('168032', '1680.32', '壹仟陆佰捌拾元叁角贰分',
      [note('currencyPrefix', 0), note('optionalZero', 10)])],
    ['貳萬圓正', accepted('2000000', '20000.00', '贰万元整',
      [note('traditionalForm', 0), note('traditionalForm', 1), note('traditionalForm', 2), note('zhengVariant', 3)])],
    ['玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分',
      accepted('999999999999999', '9999999999999.99', '玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分')],
    ['拾万元整', accepted('10000000', '100000.00', '壹拾万元整', [note('leadingShi', 0)])],
    ['', { kind: 'refused', refusal: note('empty', 0) }],
    ['陆仟柒元壹角肆分', { kind: 'refused', refusal: note('missingZero', 2) }],
    ['一百元整', { kind: 'refused', refusal: note('forbiddenCharacter', 0) }],
    ['壹拾万亿元整', { kind: 'refused', refusal: note('outOfRange', 0) }],
  ];
  for (const [text, expected] of cases) {
    assert.deepEqual(feniko.readCapital(text), expected, text);
  }
  // Positions count characters beyond the first plane as one, as the engine does.
  assert.deepEqual(feniko.readCapital('😀壹元整').refusal, note('unknownCharacter', 0));
  assert.deepEqual(feniko.readCapital('壹元😀').refusal, note('unknownCharacter', 2));
  assert.deepEqual(feniko.readCapital('😀😀一').refusal.position, 0);
  // A long text and one after it, with the memory grown between.
  assert.equal(feniko.readCapital('壹'.repeat(300000)).kind, 'refused');
  assert.equal(feniko.readCapital('壹元整').fen, '100');
});

test('checkCapital says same, different (both amounts), the figure unusable, or the text refused', () => {
  const same = feniko.checkCapital('1,680.32'.replace(',', ''), '人民币壹仟陆佰捌拾元叁角贰分');
  assert.equal(same.kind, 'same');
  assert.equal(same.verdict, '大小写金额一致：1680.32 元');
  assert.deepEqual(same.figure, { fen: '168032', amount: '1680.32', canonical: '壹仟陆佰捌拾元叁角贰分' });
  assert.deepEqual(same.reading.findings, [note('currencyPrefix', 0)]);
  const different = feniko.checkCapital('1680.32', '壹仟陆佰捌拾元贰角叁分');
  assert.equal(different.kind, 'different');
  assert.equal(different.verdict, '大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 元（壹仟陆佰捌拾元贰角叁分）');
  assert.equal(different.reading.fen, '168023');
  // The figure read as toCapital reads it: the same fen rounding.
  assert.equal(feniko.checkCapital('0.125', '壹角贰分').kind, 'same');
  const unusable = feniko.checkCapital('abc', '壹元整');
  assert.deepEqual(unusable, { kind: 'figureUnusable', verdict: feniko.toCapital('abc').message, reading: feniko.readCapital('壹元整') });
  assert.equal(feniko.checkCapital('-5', '壹元整').verdict, feniko.toCapital('-5').message);
  const refused = feniko.checkCapital('100', '壹佰元');
  assert.equal(refused.kind, 'textRefused');
  assert.deepEqual(refused.reading, { kind: 'refused', refusal: note('missingWhole', 3) });
  assert.equal(refused.verdict, '第 4 字：到“元”为止的金额后须写“整”。');
  assert.equal(refused.figure, undefined);
});

test('the capital codes are the engine\'s, named as the declarations name them, frozen', async () => {
  const declarations = await readFile(join(packageDir, 'index.d.ts'), 'utf8');
  const declared = /export type CapitalCodeName =([^;]*);/.exec(declarations)[1].match(/'[A-Za-z0-9]+'/g).map((name) => name.slice(1, -1));
  assert.deepEqual(feniko.capitalCodes.map((code) => code.name), declared);
  assert.equal(new Set(declared).size, declared.length);
  assert.deepEqual(feniko.capitalCodes.find((code) => code.name === 'missingZero'),
    { name: 'missingZero', message: '此处须写“零”。', refusal: true });
  assert.equal(feniko.capitalCodes.find((code) => code.name === 'currencyPrefix').refusal, false);
  assert.ok(Object.isFrozen(feniko.capitalCodes) && Object.isFrozen(feniko.capitalCodes[0]));
});

test('long and non-ASCII texts, which make the memory grow, leave every later answer right', () => {
  assert.deepEqual(feniko.toCapital(`${'0'.repeat(200000)}1.5`), { kind: 'result', text: '壹元伍角' });
  assert.deepEqual(feniko.toCapital(`${'9'.repeat(400)}.5`), { kind: 'invalid', message: INVALID_AMOUNT });
  const wide = '数'.repeat(300000);
  assert.equal(feniko.toCapital(wide).kind, 'invalid');
  assert.equal(feniko.toCapitalTsv(`${wide}\n`), `${wide}\tmessage\t${INVALID_AMOUNT}\n`);
  // More amounts than one trip through the memory takes, with texts beyond ASCII among them.
  const amounts = Array.from({ length: 150001 }, (_, i) => (i % 1000 === 7 ? `😀${i}` : `${i}.${i % 100}`));
  const batch = feniko.toCapitalBatch(amounts);
  assert.equal(batch.length, amounts.length);
  for (const i of [0, 7, 65535, 65536, 131079, 150000]) assert.deepEqual(batch[i], feniko.toCapital(amounts[i]), amounts[i]);
  assert.deepEqual(feniko.toCapitalBatch([]), []);
  // The single calls after a batch that moved the output.
  assert.equal(feniko.calculateTax('5000').message, '');
  assert.equal(feniko.calculateTax('3000').message, '收入金额小于等于3500元，不必纳税!');
});

test('toCapitalTsv writes the lines as feniko-cli rmb --tsv does', () => {
  assert.equal(feniko.toCapitalTsv(''), '');
  assert.equal(
    feniko.toCapitalTsv('105.30\r\n-5\n😀\n\n7\r'),
    "105.30\tok\t壹佰零伍元叁角\n-5\terror\t'-' is not a valid integer value.\n" +
      `😀\tmessage\t${INVALID_AMOUNT}\n\tmessage\t${INVALID_AMOUNT}\n7\r\tmessage\t${INVALID_AMOUNT}\n`);
});

test('toCapitalTsv on UTF-8 bytes gives UTF-8 bytes, as a file holds them', () => {
  const tsv = feniko.toCapitalTsv(new TextEncoder().encode('105.30\n😀\n'));
  assert.ok(tsv instanceof Uint8Array);
  assert.equal(new TextDecoder().decode(tsv), `105.30\tok\t壹佰零伍元叁角\n😀\tmessage\t${INVALID_AMOUNT}\n`);
  assert.deepEqual(feniko.toCapitalTsv(Buffer.from('')), new Uint8Array());
  // The answer is a copy: the next call does not change it.
  feniko.toCapitalTsv(Buffer.from('1\n'));
  assert.equal(new TextDecoder().decode(tsv).slice(0, 6), '105.30');
  // Handed to a writer instead: the same bytes.
  const written = [];
  assert.equal(feniko.toCapitalTsv(Buffer.from('105.30\n😀\n'), (chunk) => written.push(Buffer.from(chunk))), undefined);
  assert.deepEqual(new Uint8Array(Buffer.concat(written)), tsv);
  feniko.toCapitalTsv('1\n', (text) => written.push(text));
  assert.equal(written.at(-1), '1\tok\t壹元整\n');
});

test('toCapitalTsvStream gives the bytes of toCapitalTsv, however the input is cut into chunks', async () => {
  const text = '105.30\r\n9999999999999.99\n-5\n😀\n\n' + '9'.repeat(5000) + '\n0.07\r\n1,5\n7\r';
  const input = new TextEncoder().encode(text);
  const whole = feniko.toCapitalTsv(input);
  assert.equal(new TextDecoder().decode(whole), feniko.toCapitalTsv(text));
  const streamed = async (chunks) => {
    const pieces = [];
    for await (const piece of feniko.toCapitalTsvStream(chunks)) pieces.push(piece);
    return new Uint8Array(Buffer.concat(pieces));
  };
  // Cut at every place, a CR LF and a character of four bytes among them.
  for (let cut = 0; cut <= input.length; cut++) {
    assert.deepEqual(await streamed([input.subarray(0, cut), input.subarray(cut)]), whole, `cut at ${cut}`);
  }
  assert.deepEqual(await streamed(Readable.from([...input].map((byte) => Buffer.from([byte])))), whole);
  assert.deepEqual(await streamed(['105.30\n', '7']), feniko.toCapitalTsv(new TextEncoder().encode('105.30\n7')));
  assert.deepEqual(await streamed([]), new Uint8Array());
  // As a stage of a Node pipeline; the engine answers in between.
  const out = [];
  await pipeline(Readable.from([input.subarray(0, 9), input.subarray(9)]), (source) => feniko.toCapitalTsvStream(source),
    new Writable({
      write(chunk, encoding, done) {
        out.push(chunk);
        assert.equal(feniko.toCapital('1').text, '壹元整');
        done();
      },
    }));
  assert.deepEqual(new Uint8Array(Buffer.concat(out)), whole);
  await assert.rejects(streamed([new Uint16Array(2)]), TypeError);
  await assert.rejects(streamed(42), TypeError);
});

test('a payroll file of hundreds of MB streams through in bounded memory', async () => {
  // 160 MB of full-length amounts: the same block of 1 MB again and again.
  const block = Buffer.from(fullLengthAmounts(60000).map((amount) => `${amount}\n`).join('').slice(0, 1 << 20));
  const lastNewline = block.lastIndexOf(10);
  const lines = block.subarray(0, lastNewline + 1);
  const blockTsv = feniko.toCapitalTsv(lines);
  const times = 160;
  let size = 0;
  let count = 0;
  async function* file() {
    for (let i = 0; i < times; i++) yield lines;
  }
  for await (const piece of feniko.toCapitalTsvStream(file())) {
    size += piece.length;
    if (count++ === 0) assert.deepEqual(piece.subarray(0, 100), blockTsv.subarray(0, 100));
  }
  assert.equal(size, blockTsv.length * times);
  // The same through write: pieces of the engine's memory, never all of it.
  let written = 0;
  const all = Buffer.concat(Array.from({ length: times }, () => lines));
  feniko.toCapitalTsv(all, (piece) => {
    written += piece.length;
  });
  assert.equal(written, blockTsv.length * times);
  assert.ok(feniko.engineMemoryBytes < 64 << 20, `the engine's memory: ${feniko.engineMemoryBytes} bytes`);
});

test('inputs beyond what a call takes are Errors that say how big, and the engine goes on working', async () => {
  const own = await loadFeniko();
  const huge = '1'.repeat((1 << 26) + 1);
  for (const call of [() => own.toCapital(huge), () => own.calculateTax(huge), () => own.toCapitalBatch(['1', huge]),
    () => own.toCapitalTsv(`1\n${huge}\n2\n`), () => own.toCapitalTsv(Buffer.from(`1\n${huge}`))]) {
    assert.throws(call, (error) => error instanceof RangeError && /\b671088(65|66)\b/.test(error.message) &&
      /at most 67108864/.test(error.message), call.toString());
    assert.deepEqual(own.toCapital('105.30'), { kind: 'result', text: '壹佰零伍元叁角' });
  }
  await assert.rejects(async () => {
    for await (const piece of own.toCapitalTsvStream([Buffer.from('1\n'), Buffer.from(huge), Buffer.from('\n')])) assert.ok(piece);
  }, /67108864/);
  assert.equal(own.toCapitalTsv('1\n'), '1\tok\t壹元整\n');
  // The longest text a call takes, the quick way and the general way, in a few times its size.
  const before = own.engineMemoryBytes;
  const longest = `${'0'.repeat((1 << 26) - 4)}1.5`;
  assert.deepEqual(own.toCapital(longest), { kind: 'result', text: '壹元伍角' });
  assert.equal(own.toCapital(`${longest.slice(1)}x`).kind, 'invalid');
  assert.ok(own.engineMemoryBytes - before < 4 * longest.length, `grew by ${own.engineMemoryBytes - before}`);
});

test('the decimal separator is one character, kept by each engine for itself', async () => {
  const other = await loadFeniko();
  assert.equal(other.decimalSeparator, '.');
  assert.equal(other.setDecimalSeparator(','), ',');
  assert.equal(other.decimalSeparator, ',');
  assert.deepEqual(other.toCapital('105,30'), { kind: 'result', text: '壹佰零伍元叁角' });
  assert.equal(other.calculateTax('5000,02').figures[4], '45,0020000000001');
  assert.equal(other.toCapitalTsv('2,50\n'), '2,50\tok\t贰元伍角\n');
  assert.equal(feniko.decimalSeparator, '.');
  assert.equal(feniko.toCapital('105,30').kind, 'invalid');
  assert.equal(other.setDecimalSeparator('٫'), '٫');
  assert.deepEqual(other.toCapital('1٫5'), { kind: 'result', text: '壹元伍角' });
  for (const notOneCharacter of ['', ',,', 'ab']) assert.equal(other.setDecimalSeparator(notOneCharacter), '.');
});

test('a separator that reading would take for part of the number is refused, and the one in force stays', async () => {
  const own = await loadFeniko();
  // From "," so that keeping the separator differs from falling back to ".".
  own.setDecimalSeparator(',');
  const refused = [['1', 'U+0031'], ['0', 'U+0030'], ['+', 'U+002B'], ['-', 'U+002D'], ['e', 'U+0065'],
    ['E', 'U+0045'], [' ', 'U+0020'], ['\t', 'U+0009'], ['\u3000', 'U+3000'], ['\u00a0', 'U+00A0'],
    ['\u0000', 'U+0000'], ['\u007f', 'U+007F'], ['\u0085', 'U+0085'], ['\ud800', 'U+D800'], ['\udc00', 'U+DC00'],
    ['\udc00\ud800', 'U+DC00 U+D800'], [',\ud800', 'U+002C U+D800']];
  for (const [separator, named] of refused) {
    assert.throws(() => own.setDecimalSeparator(separator),
      (error) => error instanceof RangeError && error.message.includes(named) && error.message.includes('stays ","'),
      named);
    assert.equal(own.decimalSeparator, ',', named);
    assert.deepEqual(own.toCapital('105,30'), { kind: 'result', text: '壹佰零伍元叁角' }, named);
    assert.equal(own.calculateTax('5000').lines[0], '收入金额：5000 元', named);
  }
  // A character beyond the Basic Multilingual Plane is one character.
  assert.equal(own.setDecimalSeparator('😀'), '😀');
  assert.deepEqual(own.toCapital('1😀5'), { kind: 'result', text: '壹元伍角' });
});

test('the schedules come from the engine, frozen', () => {
  const { current, previous } = feniko.schedules;
  assert.equal(current.threshold, 3500);
  assert.equal(previous.threshold, 2000);
  assert.deepEqual(current.levels.map((l) => [l.upTo, l.rate, l.quickDeduction]), [
    [1500, 3, 0], [4500, 10, 105], [9000, 20, 555], [35000, 25, 1005], [55000, 30, 2755], [80000, 35, 5505], [null, 45, 13505]]);
  assert.equal(previous.levels.length, 9);
  assert.deepEqual(previous.levels.at(-1), { upTo: null, rate: 45, quickDeduction: 15375 });
  assert.ok(Object.isFrozen(current.levels[0]) && Object.isFrozen(feniko.schedules));
});

test('the schedule texts state the figures of the schedules, frozen', () => {
  const { current, previous } = feniko.scheduleTexts;
  assert.equal(current.thresholdNote, '注：当前起征额为3500元。');
  assert.equal(previous.taxableIncomeFormula, '应纳税所得额 = 工资薪金所得 - 起征额(2000元)');
  assert.equal(current.rateTable.title, '9月 1 日起调整后的个税 7 级超额累进税率一览表');
  assert.deepEqual(current.rateTable.rows[1], ['全月应纳税额超过 1500 元至 4500 元', '10%', '105']);
  assert.equal(previous.rateTable.rows.length, feniko.schedules.previous.levels.length);
  assert.ok(Object.isFrozen(current.rateTable.rows[0]) && Object.isFrozen(feniko.scheduleTexts));
});

test('the labels are the window\'s, by name, frozen', async () => {
  // The names the declarations give them, in the same order.
  const declarations = await readFile(join(packageDir, 'index.d.ts'), 'utf8');
  const declared = /export type LabelName =([^;]*);/.exec(declarations)[1].match(/'[A-Za-z]+'/g).map((name) => name.slice(1, -1));
  assert.deepEqual(Object.keys(feniko.labels), declared);
  assert.equal(feniko.labels.applicationTitle, 'Feniko');
  assert.equal(feniko.labels.incomeCaption, '收入金额：');
  assert.equal(feniko.labels.copied, '大写数字金额已经成功复制到剪贴板上了。');
  assert.ok(feniko.labels.numerals.endsWith('整（正）。 '));
  assert.ok(Object.isFrozen(feniko.labels));
});

test('loadFeniko takes the .wasm from a path, from its bytes or compiled, and says what is wrong', async () => {
  const wasmPath = join(packageDir, 'feniko.wasm');
  const bytes = await readFile(wasmPath);
  for (const options of [{ wasmUrl: wasmPath }, { wasmUrl: pathToFileURL(wasmPath) }, { wasmBinary: bytes },
    { wasmBinary: bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length) },
    { wasmBinary: await WebAssembly.compile(bytes) }]) {
    assert.equal((await loadFeniko(options)).toCapital('1').text, '壹元整');
  }
  await assert.rejects(loadFeniko('feniko.wasm'), TypeError);
  await assert.rejects(loadFeniko({ wasmBinary: 'feniko.wasm' }), TypeError);
  await assert.rejects(loadFeniko({ wasmUrl: join(packageDir, 'missing.wasm') }), /ENOENT/);
  for (const wasmUrl of ['https://example.org/feniko.wasm', new URL('http://localhost/feniko.wasm')]) {
    await assert.rejects(loadFeniko({ wasmUrl }),
      (error) => error instanceof TypeError && error.message.includes('a path or a file: URL') &&
        error.message.includes('wasmBinary') && error.message.includes(String(wasmUrl)));
  }
  await assert.rejects(loadFeniko({ wasmBinary: new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]) }), /not the Feniko engine/);
});

test('a .wasm that answers in another layout, or lacks an export, is refused at load', async () => {
  const { loadEngine, instantiateFrom } = await import(pathToFileURL(join(packageDir, 'api.mjs')).href);
  const createEngine = createRequire(join(packageDir, 'package.json'))('./engine.cjs');
  const bytes = await readFile(join(packageDir, 'feniko.wasm'));
  // The real .wasm, its exports changed by `change`.
  const load = (change) => loadEngine(createEngine, async (imports) => {
    const { instance, module } = await instantiateFrom(bytes, imports);
    const exports = { ...instance.exports };
    change(exports, instance.exports);
    return { instance: { exports }, module };
  });
  assert.equal((await load(() => {})).toCapital('1').text, '壹元整');
  await assert.rejects(load((exports) => delete exports.feniko_data), /no export feniko_data/);
  // The .wasm states its layout at load: one bit moved there is caught.
  await assert.rejects(load((exports, real) => {
    exports.feniko_data = () => {
      const units = real.feniko_data();
      const stated = new Uint16Array(real.memory.buffer, real.feniko_output(), units);
      const at = String.fromCharCode(...stated).indexOf('"taxBlue":4');
      stated[at + '"taxBlue":'.length] = '2'.charCodeAt(0);
      return units;
    };
  }), /answers otherwise in taxBlue/);
});

test('the CommonJS entry gives the same engine', async () => {
  const require = createRequire(join(packageDir, 'package.json'));
  const cjs = await require('./node.cjs').loadFeniko();
  assert.deepEqual(cjs.toCapital('67348.18'), { kind: 'result', text: '陆万柒仟叁佰肆拾捌元壹角捌分' });
  assert.deepEqual(cjs.schedules, feniko.schedules);
});
