// The npm package against its peers, on the amounts users have: 10^6
// full-length amounts (uniform below 10^13 yuan, two decimals, the same as
// the feniko-cli benchmark's). Each line gives our time, the peer's, and the
// ratio peer / ours (above 1: we are faster); every timing is the median of
// alternating runs.
//
//   node bench/wasm_bench.mjs PACKAGE_DIR FENIKO_CLI NZH_DIR [AMOUNTS]

import { spawnSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync, writeSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { fullLengthAmounts } from '../wasm/tests/cases.mjs';

const [packageDir, cli, nzhDir, countText = '1000000'] = process.argv.slice(2);
if (!packageDir || !cli || !nzhDir) {
  console.error('usage: node bench/wasm_bench.mjs PACKAGE_DIR FENIKO_CLI NZH_DIR [AMOUNTS]');
  process.exit(2);
}
const count = Number(countText);
const nodeEntry = pathToFileURL(join(packageDir, 'node.mjs')).href;
const { loadFeniko } = await import(nodeEntry);
const nzh = createRequire(join(resolve(nzhDir), 'package.json'))('nzh');
const toMoney = (amount) => nzh.cn.toMoney(amount, { outSymbol: false });
const REPETITIONS = 3;

const amounts = fullLengthAmounts(count);
const text = amounts.map((amount) => `${amount}\n`).join('');
const feniko = await loadFeniko();

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
// Runs the variants in turn, REPETITIONS times after one run that is not
// counted (in which the JavaScript and WebAssembly are compiled in full and
// the memory grows), and gives each one's median time in milliseconds.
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
  return times.map(median);
}
const perCall = (ms) => `${((ms * 1000) / count).toFixed(3)} µs/amount`;
function report(name, ours, peerName, peer) {
  const ratio = peer >= ours ? `${peerName} takes ${(peer / ours).toFixed(1)}× our time`
    : `we take ${(ours / peer).toFixed(2)}× the time of ${peerName}`;
  console.log(`${name}: ${perCall(ours)}; ${peerName}: ${perCall(peer)}; ${ratio}`);
}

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

// The batch forms, beside nzh (which has none: one call per amount), beside
// the native feniko-cli over the same lines (a file in, /dev/null out), and
// the array form beside its floor: making as many result objects in
// JavaScript alone, with texts of the same length (memory and collection).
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
  // As feniko-cli does: the bytes read, the answer written to /dev/null.
  const writeOut = (tsv) => {
    sink += writeSync(devNull, tsv);
  };
  const lengths = feniko.toCapitalBatch(amounts).map((outcome) => outcome.text.length);
  const objectsAlone = () => {
    const results = new Array(count);
    for (let i = 0; i < count; i++) {
      const n = lengths[i];
      results[i] = { kind: 'result', text: String.fromCharCode(0x58f9 + (i & 255), 0x5143, 0x6574).repeat(10).slice(0, n) };
    }
    return results.length;
  };
  const [batch, tsv, tsvBytes, nzhLoop, cliTsv, floor] = timeInTurns([
    () => feniko.toCapitalBatch(amounts).length,
    () => feniko.toCapitalTsv(text).length,
    () => {
      feniko.toCapitalTsv(readFileSync(input), writeOut);
      return 1;
    },
    () => {
      let n = 0;
      for (let i = 0; i < count; i++) n += toMoney(amounts[i]).length;
      return n;
    },
    native,
    objectsAlone,
  ]);
  for (const [name, ms] of [['toCapitalBatch (array)', batch], ['toCapitalTsv (text)', tsv], ['toCapitalTsv (file bytes to /dev/null)', tsvBytes]]) {
    report(name, ms, 'nzh toMoney', nzhLoop);
    report(name, ms, 'feniko-cli rmb --tsv', cliTsv);
  }
  report('toCapitalBatch (array)', batch, 'the result objects alone', floor);
  closeSync(devNull);
} finally {
  rmSync(dir, { recursive: true, force: true });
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

// Loading, each in a fresh Node: importing the package and loadFeniko
// (reading, compiling and instantiating the .wasm, starting the engine),
// beside importing nzh, and beside a Node that loads nothing (the floor).
function startTime(script) {
  const times = [];
  for (let r = 0; r < 7; r++) {
    const start = process.hrtime.bigint();
    const run = spawnSync(process.execPath, ['--input-type=module', '-e', script], { stdio: 'inherit' });
    if (run.status !== 0) throw new Error(`node -e ${script} failed`);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return median(times);
}
const nodeAlone = startTime('');
const fenikoStart = startTime(`const { loadFeniko } = await import(${JSON.stringify(nodeEntry)}); await loadFeniko();`);
const nzhStart = startTime(`import { createRequire } from 'node:module'; createRequire(${JSON.stringify(join(resolve(nzhDir), 'package.json'))})('nzh');`);
console.log(`load in a fresh Node, beyond Node itself (${nodeAlone.toFixed(1)} ms): loadFeniko ${(fenikoStart - nodeAlone).toFixed(1)} ms; nzh ${(nzhStart - nodeAlone).toFixed(1)} ms; ratio ${((fenikoStart - nodeAlone) / (nzhStart - nodeAlone)).toFixed(1)}`);
if (sink === 0) console.log('');
