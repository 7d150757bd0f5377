// The npm package against its peers, on the amounts users have: 10^6
// full-length amounts (uniform below 10^13 yuan, two decimals, the same as
// the feniko-cli benchmark's). Each line gives our time, the peer's, and the
// ratio; every timing is the fastest of alternating runs (on a shared
// machine, the run least disturbed by the rest of it).
//
//   node bench/wasm/bench.mjs PACKAGE_DIR FENIKO_CLI NZH_DIR [AMOUNTS [read]]
//
// With `read`, only the capital texts read back (the part that takes seconds,
// not minutes, for running it several times on a busy machine).

import { spawnSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync, writeSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { fullLengthAmounts } from '../../wasm/tests/cases.mjs';

const [packageDir, cli, nzhDir, countText = '1000000', only] = process.argv.slice(2);
if (!packageDir || !cli || !nzhDir) {
  console.error('usage: node bench/wasm/bench.mjs PACKAGE_DIR FENIKO_CLI NZH_DIR [AMOUNTS [read]]');
  process.exit(2);
}
const count = Number(countText);
const nodeEntry = pathToFileURL(join(packageDir, 'node.mjs')).href;
const { loadFeniko } = await import(nodeEntry);
const nzh = createRequire(join(resolve(nzhDir), 'package.json'))('nzh');
const toMoney = (amount) => nzh.cn.toMoney(amount, { outSymbol: false });
const REPETITIONS = 5;

const amounts = fullLengthAmounts(count);
const text = amounts.map((amount) => `${amount}\n`).join('');
const feniko = await loadFeniko();

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
// Runs the variants in turn, REPETITIONS times after one run that is not
// counted (in which the JavaScript and WebAssembly are compiled in full and
// the memory grows), and gives each one's fastest time in milliseconds.
// `sink` keeps the answers from being optimised away.
let sink = 0;
function timeInTurns(variants) {
  for (const run of variants) sink += run();
  const times = variants.map(() => []);
  for (let r = 0; r < REPETITIONS; r++) {
    variants.forEach((run, i) => {
      const start = process.hrtime.bigint();
      sink += run();
      times[i].push(Number(process.hrtime.bigint() - start) / 1e6);
    });
  }
  return times.map((list) => Math.min(...list));
}
const perCall = (ms) => `${((ms * 1000) / count).toFixed(3)} µs/amount`;
function report(name, ours, peerName, peer) {
  const ratio = peer >= ours ? `${peerName} takes ${(peer / ours).toFixed(1)}× our time`
    : `we take ${(ours / peer).toFixed(2)}× the time of ${peerName}`;
  console.log(`${name}: ${perCall(ours)}; ${peerName}: ${perCall(peer)}; ${ratio}`);
}

// Reading a full-length text back, once per call, beside writing it (the
// same amounts, in the same run) and beside nzh's decoder of capital
// numerals. nzh reads no 元, 角 or 分 (its maintainer: the decoder is not
// meant for money), so it gets the texts of the whole yuan, without 元整,
// and only those it reads to the right number; we read the same amounts'
// whole texts.
{
  const whole = amounts.map((amount) => amount.replace(/\.\d+$/, '.00'));
  const written = whole.map((amount) => feniko.toCapital(amount).text);
  const forNzh = written.map((text) => text.slice(0, -2));
  const readable = forNzh.map((text, i) => nzh.cn.decodeB(text) === Number(whole[i].slice(0, -3)));
  const ours = written.filter((_, i) => readable[i]);
  const theirs = forNzh.filter((_, i) => readable[i]);
  const texts = amounts.map((amount) => feniko.toCapital(amount).text);
  for (let i = 0; i < count; i += 9973) {
    if (feniko.readCapital(texts[i]).fen !== amounts[i].replace('.', '').replace(/^0+/, '')) {
      throw new Error(`readCapital does not read ${texts[i]} back as ${amounts[i]}`);
    }
  }
  const [reading, writing] = timeInTurns([
    () => {
      let n = 0;
      for (let i = 0; i < count; i++) n += feniko.readCapital(texts[i]).fen.length;
      return n;
    },
    () => {
      let n = 0;
      for (let i = 0; i < count; i++) n += feniko.toCapital(amounts[i]).text.length;
      return n;
    },
  ]);
  report('readCapital per call', reading, 'toCapital writing the same amounts', writing);
  const [readingWhole, decoding] = timeInTurns([
    () => {
      let n = 0;
      for (let i = 0; i < ours.length; i++) n += feniko.readCapital(ours[i]).fen.length;
      return n;
    },
    () => {
      let n = 0;
      for (let i = 0; i < theirs.length; i++) n += nzh.cn.decodeB(theirs[i]);
      return n;
    },
  ]);
  const per = (ms) => `${((ms * 1000) / ours.length).toFixed(3)} µs/text`;
  console.log(`readCapital per call, ${ours.length} whole-yuan texts: ${per(readingWhole)}; nzh decodeB: ` +
    `${per(decoding)}; nzh decodeB takes ${(decoding / readingWhole).toFixed(1)}× our time`);
  console.log(`reading/writing: ${(reading / writing).toFixed(2)}; nzh decodeB/reading: ${(decoding / readingWhole).toFixed(1)}`);
}
if (only === 'read') process.exit(sink === 0 ? 1 : 0);

// Once per amount, from JavaScript.
const [oneByOne, nzhOneByOne] = timeInTurns([
  () => {
    let n = 0;
    for (let i = 0; i < count; i++) n += feniko.toCapital(amounts[i]).text.length;
    return n;
  },
  () => {
    let n = 0;
    for (let i = 0; i < count; i++) n += toMoney(amounts[i]).length;
    return n;
  },
]);
report('toCapital per call', oneByOne, 'nzh toMoney', nzhOneByOne);

// The batch forms. The TSV of a file's bytes, written to /dev/null, beside
// the native feniko-cli doing the same (a file in, /dev/null out) and beside
// nzh (which has no batch form: one call per amount). Then, apart (the
// objects they keep alive would bring the collector into the others'
// timings), the array and the text forms, and the array form beside its
// floor: making as many result objects in JavaScript alone, with texts of
// the same length.
const dir = mkdtempSync(join(tmpdir(), 'feniko-wasm-bench-'));
try {
  const input = join(dir, 'amounts.txt');
  writeFileSync(input, text);
  const native = () => {
    const inFd = openSync(input, 'r');
    const outFd = openSync('/dev/null', 'w');
    try {
      const run = spawnSync(cli, ['rmb', '--tsv'], { stdio: [inFd, outFd, 'inherit'] });
      if (run.status !== 0) throw new Error(`feniko-cli failed: ${run.status}`);
      return 1;
    } finally {
      closeSync(inFd);
      closeSync(outFd);
    }
  };
  const devNull = openSync('/dev/null', 'w');
  const writeOut = (tsv) => {
    sink += writeSync(devNull, tsv);
  };
  const nzhLoop = () => {
    let n = 0;
    for (let i = 0; i < count; i++) n += toMoney(amounts[i]).length;
    return n;
  };
  const [tsvBytes, cliTsv, nzhBatch] = timeInTurns([
    () => {
      feniko.toCapitalTsv(readFileSync(input), writeOut);
      return 1;
    },
    native,
    nzhLoop,
  ]);
  closeSync(devNull);
  report('toCapitalTsv (file bytes to /dev/null)', tsvBytes, 'feniko-cli rmb --tsv', cliTsv);
  report('toCapitalTsv (file bytes to /dev/null)', tsvBytes, 'nzh toMoney', nzhBatch);

  const lengths = feniko.toCapitalBatch(amounts).map((outcome) => outcome.text.length);
  const objectsAlone = () => {
    const results = new Array(count);
    for (let i = 0; i < count; i++) {
      const n = lengths[i];
      results[i] = { kind: 'result', text: String.fromCharCode(0x58f9 + (i & 255), 0x5143, 0x6574).repeat(10).slice(0, n) };
    }
    return results.length;
  };
  const [batch, tsv, floor] = timeInTurns([
    () => feniko.toCapitalBatch(amounts).length,
    () => feniko.toCapitalTsv(text).length,
    objectsAlone,
  ]);
  report('toCapitalBatch (array)', batch, 'nzh toMoney', nzhBatch);
  report('toCapitalBatch (array)', batch, 'the result objects alone', floor);
  report('toCapitalTsv (text)', tsv, 'nzh toMoney', nzhBatch);
  report('toCapitalTsv (text)', tsv, 'feniko-cli rmb --tsv', cliTsv);
} finally {
  rmSync(dir, { recursive: true, force: true });
}

// Memory, each measured in a fresh Node. One toCapital of a 10 MB text (the
// digits of a number too large to read: the general way); and a 1 GB file
// of full-length amounts through toCapitalTsvStream, beside feniko-cli on
// the same file, both to /dev/null: time, peak RSS, and the engine's memory.
function freshNode(script) {
  const run = spawnSync(process.execPath, ['--input-type=module', '-e', script], { maxBuffer: 1 << 20 });
  if (run.status !== 0) throw new Error(`node -e failed: ${run.stderr}`);
  return JSON.parse(run.stdout.toString());
}
const mib = (bytes) => (bytes === undefined ? 'n/a' : `${(bytes / (1 << 20)).toFixed(1)} MiB`);
{
  const m = freshNode(`
    const { loadFeniko } = await import(${JSON.stringify(nodeEntry)});
    const feniko = await loadFeniko();
    const text = '1'.repeat(10_000_000);
    const rss = process.memoryUsage().rss;
    const engine = feniko.engineMemoryBytes;
    const kind = feniko.toCapital(text).kind;
    console.log(JSON.stringify({ kind, rss: process.memoryUsage().rss - rss,
      engine: engine === undefined ? undefined : feniko.engineMemoryBytes - engine }));`);
  console.log(`toCapital of a 10 MB text (${m.kind}): the process grows by ${mib(m.rss)}, the engine's memory by ${mib(m.engine)}`);
}
{
  const dir = mkdtempSync(join(tmpdir(), 'feniko-wasm-stream-'));
  try {
    const input = join(dir, 'amounts.txt');
    const block = Buffer.from(text);
    const fd = openSync(input, 'w');
    let size = 0;
    while (size < 1e9) size += writeSync(fd, block);
    closeSync(fd);
    const stream = freshNode(`
      const { createReadStream, createWriteStream } = await import('node:fs');
      const { pipeline } = await import('node:stream/promises');
      const { loadFeniko } = await import(${JSON.stringify(nodeEntry)});
      const feniko = await loadFeniko();
      const start = performance.now();
      await pipeline(createReadStream(${JSON.stringify(input)}), (source) => feniko.toCapitalTsvStream(source),
        createWriteStream('/dev/null'));
      console.log(JSON.stringify({ ms: performance.now() - start, rss: process.resourceUsage().maxRSS * 1024,
        engine: feniko.engineMemoryBytes }));`);
    const inFd = openSync(input, 'r');
    const outFd = openSync('/dev/null', 'w');
    const start = process.hrtime.bigint();
    const run = spawnSync('/usr/bin/time', ['-f', '%M', cli, 'rmb', '--tsv'], { stdio: [inFd, outFd, 'pipe'] });
    const cliMs = Number(process.hrtime.bigint() - start) / 1e6;
    closeSync(inFd);
    closeSync(outFd);
    if (run.status !== 0) throw new Error(`feniko-cli failed: ${run.stderr}`);
    const cliRss = Number(run.stderr.toString().trim().split('\n').at(-1)) * 1024;
    const gb = (size / 1e9).toFixed(2);
    console.log(`toCapitalTsvStream, ${gb} GB file to /dev/null: ${(stream.ms / 1000).toFixed(2)} s, peak RSS ${mib(stream.rss)}, ` +
      `engine's memory ${mib(stream.engine)}; feniko-cli rmb --tsv: ${(cliMs / 1000).toFixed(2)} s, peak RSS ${mib(cliRss)}; ` +
      `we take ${(stream.ms / cliMs).toFixed(2)}× the time of feniko-cli rmb --tsv`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// What a page loads, and what Node loads; raw and gzip.
const size = (names) => {
  const bytes = names.map((name) => readFileSync(join(packageDir, name)));
  const raw = bytes.reduce((n, b) => n + b.length, 0);
  const gzip = bytes.reduce((n, b) => n + gzipSync(b, { level: 9 }).length, 0);
  return `${(raw / 1024).toFixed(1)} KB raw, ${(gzip / 1024).toFixed(1)} KB gzip`;
};
console.log(`size .wasm: ${size(['feniko.wasm'])}`);
console.log(`size browser (.wasm + feniko.mjs, api.mjs, engine.mjs): ${size(['feniko.wasm', 'feniko.mjs', 'api.mjs', 'engine.mjs'])}`);
console.log(`size Node (.wasm + node.mjs, api.mjs, engine.cjs): ${size(['feniko.wasm', 'node.mjs', 'api.mjs', 'engine.cjs'])}`);

// Loading, each in a fresh Node, timed there: importing the package and
// loadFeniko (reading, compiling and instantiating the .wasm, starting the
// engine), beside importing nzh; the median of seven.
function loadTime(script) {
  const times = [];
  for (let r = 0; r < 7; r++) {
    const run = spawnSync(process.execPath, ['--input-type=module', '-e',
      `const start = performance.now(); ${script}; console.log(performance.now() - start);`]);
    if (run.status !== 0) throw new Error(`node -e ${script} failed: ${run.stderr}`);
    times.push(Number(run.stdout.toString()));
  }
  return median(times);
}
const fenikoLoad = loadTime(`const { loadFeniko } = await import(${JSON.stringify(nodeEntry)}); await loadFeniko()`);
const nzhLoad = loadTime(`const { createRequire } = await import('node:module'); createRequire(${JSON.stringify(join(resolve(nzhDir), 'package.json'))})('nzh')`);
console.log(`load in a fresh Node: loadFeniko ${fenikoLoad.toFixed(1)} ms; nzh ${nzhLoad.toFixed(1)} ms; ratio ${(fenikoLoad / nzhLoad).toFixed(1)}`);
if (sink === 0) console.log('');
