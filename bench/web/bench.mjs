// The page in Debian's Chromium: the bytes of its first load (raw, gzip and
// brotli), the time from navigation to the first possible calculation beside
// a floor (the same page without its scripts, from the same server), and one calculation and
// one conversion as the page runs them (layout included) beside the engine's own call.
// Run by bench/web/run (./dev bench).

import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchChromium, SITE, startServer } from '../../web/tools/browser.mjs';
import { serve } from '../../web/tools/serve.mjs';

const LOADS = 15;
const OPERATIONS = 2000;
// Full-length amounts, as the boxes take them.
const INCOME = '9999999.99';
const AMOUNT = '1234567890.12';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

async function firstLoadBytes(browser, address) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const responses = [];
  page.on('response', (response) => responses.push(response));
  await page.goto(address);
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  const rows = [];
  const seen = new Set();
  for (const response of responses) {
    // The icon is asked for twice (the page and the tab); the second comes
    // from the cache.
    const file = new URL(response.url()).pathname;
    if (seen.has(file)) continue;
    seen.add(file);
    const body = await response.body();
    rows.push({
      file,
      raw: body.length,
      gzip: gzipSync(body, { level: 9 }).length,
      brotli: brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    });
  }
  await context.close();
  // The service worker comes after the first calculation is possible; its
  // storing of the page's files is answered with 304 Not Modified.
  const worker = readFileSync(join(SITE, 'sw.js'));
  rows.push({
    file: '/sw.js (after)',
    raw: worker.length,
    gzip: gzipSync(worker, { level: 9 }).length,
    brotli: brotliCompressSync(worker, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  });
  return rows;
}

// Milliseconds from navigation start to `mark` (or to the load event).
async function navigationTime(browser, url, ready) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.evaluate(async (ready) => {
    if (ready) {
      while (!document.documentElement.dataset.ready) await new Promise((r) => setTimeout(r, 1));
      const at = (name) => performance.getEntriesByName(name)[0].startTime;
      const files = Math.max(...performance.getEntriesByType('resource').map((entry) => entry.responseEnd));
      return [at('feniko-ready'), { files, start: at('feniko-start'), engine: at('feniko-engine') }];
    }
    return performance.getEntriesByType('navigation')[0].loadEventEnd;
  }, ready);
  await context.close();
  return time;
}

// Microseconds per operation: `page` through the page's Enter handler,
// `engine` the engine's call alone on the same text.
async function operationTimes(browser, address) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  const times = await page.evaluate(
    async ({ INCOME, AMOUNT, OPERATIONS }) => {
      const { loadFeniko } = await import('./engine/feniko.mjs');
      const feniko = await loadFeniko();
      const perOperation = (work) => {
        const rounds = [];
        for (let round = 0; round < 7; round++) {
          const start = performance.now();
          for (let i = 0; i < OPERATIONS; i++) work();
          rounds.push(((performance.now() - start) * 1000) / OPERATIONS);
        }
        return rounds.sort((a, b) => a - b)[3];
      };
      // Enter through the page's own handlers, then the layout of what it shows.
      const enter = (box) => {
        for (const type of ['keydown', 'keyup']) box.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', bubbles: true }));
        return document.body.offsetHeight;
      };
      const income = document.getElementById('income-new');
      const money = document.getElementById('money');
      income.value = INCOME;
      money.value = AMOUNT;
      return {
        calculation: perOperation(() => enter(income)),
        calculationEngine: perOperation(() => feniko.calculateTax(INCOME, 'current')),
        conversion: perOperation(() => enter(money)),
        conversionEngine: perOperation(() => feniko.toCapital(AMOUNT)),
      };
    },
    { INCOME, AMOUNT, OPERATIONS },
  );
  await context.close();
  return times;
}

// The floor: the same page, its styles and its icon, without the engine and
// without any script: what the browser needs to show the page at all.
const floorDir = mkdtempSync(join(tmpdir(), 'feniko-bench-floor-'));
const withoutScripts = readFileSync(join(SITE, 'index.html'), 'utf8').replace(/<script[^>]*><\/script>\n|<link rel="(modulepreload|preload)"[^>]*>\n/g, '');
writeFileSync(join(floorDir, 'index.html'), withoutScripts);
for (const file of ['style.css', 'icon.svg']) writeFileSync(join(floorDir, file), readFileSync(join(SITE, file)));
const { server, address } = await startServer();
const floor = await serve(floorDir);
const browser = await launchChromium();
try {
  const rows = await firstLoadBytes(browser, address);
  console.log('first load (each file once, from the server):');
  for (const row of rows) {
    console.log(`  ${row.file.padEnd(24)} raw ${kb(row.raw).padStart(9)}  gzip ${kb(row.gzip).padStart(9)}  brotli ${kb(row.brotli).padStart(9)}`);
  }
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  console.log(`  ${'total'.padEnd(24)} raw ${kb(total('raw')).padStart(9)}  gzip ${kb(total('gzip')).padStart(9)}  brotli ${kb(total('brotli')).padStart(9)}`);

  const ready = [];
  const engine = [];
  const bare = [];
  for (let i = 0; i < LOADS; i++) {
    const [readyAt, steps] = await navigationTime(browser, address, true);
    ready.push(readyAt);
    engine.push(steps);
    bare.push(await navigationTime(browser, floor.address, false));
  }
  const readyMs = median(ready);
  const bareMs = median(bare);
  const step = (key) => median(engine.map((steps) => steps[key])).toFixed(1);
  console.log(`navigation to first possible calculation: ${readyMs.toFixed(1)} ms (median of ${LOADS} fresh loads)`);
  console.log(`  on the way: page script started ${step('start')} ms, every file in ${step('files')} ms, engine loaded ${step('engine')} ms`);
  console.log(`floor, the same page without its scripts, loaded: ${bareMs.toFixed(1)} ms; ratio ${(readyMs / bareMs).toFixed(2)}`);

  const t = await operationTimes(browser, address);
  console.log(`one calculation (${INCOME}) as the page runs it: ${t.calculation.toFixed(2)} µs; the engine's call alone ${t.calculationEngine.toFixed(2)} µs; ratio ${(t.calculation / t.calculationEngine).toFixed(2)}`);
  console.log(`one conversion (${AMOUNT}) as the page runs it: ${t.conversion.toFixed(2)} µs; the engine's call alone ${t.conversionEngine.toFixed(2)} µs; ratio ${(t.conversion / t.conversionEngine).toFixed(2)}`);
} finally {
  await browser.close();
  server.close();
  floor.server.close();
  rmSync(floorDir, { recursive: true, force: true });
}
