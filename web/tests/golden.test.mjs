// The page gives, text for text, what feniko-cli gives for the same typed
// amounts: the reviewed examples of the capital golden file, every bound of
// both schedules and a cent either side, odd forms, and a seeded spread of
// amounts of every shape as people type them.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { runCli, taxAnswers, tsvAnswer, tsvLines } from '../../cli/tests/answers.mjs';
import { capitalPairs, variedAmounts } from '../../wasm/tests/cases.mjs';
import { engineSchedules, openPage, servePageToChromium } from './lib.mjs';

const CLI = process.env.FENIKO_CLI ?? new URL('../../build/release/cli/feniko-cli', import.meta.url).pathname;
const GOLDEN = new URL('../../convert/tests/capital.tsv', import.meta.url);

function goldenAmounts() {
  return readFileSync(GOLDEN, 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t')[0]);
}

// The schedules' thresholds and level bounds in yuan of income, and a cent
// and half a cent either side.
function boundAmounts(schedules) {
  const amounts = [];
  for (const { threshold, levels } of Object.values(schedules)) {
    const bounds = [0, ...levels.map((level) => level.upTo).filter((upTo) => upTo !== null)];
    for (const bound of bounds) {
      for (const step of [-0.01, -0.005, 0, 0.004, 0.005, 0.01]) {
        amounts.push((threshold + bound + step).toFixed(3).replace(/0$/, ''));
      }
    }
  }
  return amounts;
}

// Forms that the page must refuse or read its own way.
const ODD_AMOUNTS = ['', ' ', 'abc', '1e5', '1E3', '-5', '-100', '+5000', ' 5000', '5000 ', '5000.', '.5',
  '5,000', '５０００', '1e500', '0', '0.00', '9999999999', '12345678901234', '0x10', '1_000', '٣'];

const CLI_ENV = { ...process.env, LC_ALL: 'C.UTF-8' };

// Per amount: the message line, or the six lines (answers are separated by
// one blank line).
function cliTax(schedule, amounts) {
  const args = schedule === 'previous' ? ['tax', '--old'] : ['tax'];
  const answers = taxAnswers(runCli(CLI, args, amounts, CLI_ENV)).map((answer) => answer.split('\n'));
  assert.equal(answers.length, amounts.length);
  return answers;
}

function cliCapital(amounts) {
  const answers = tsvLines(runCli(CLI, ['rmb', '--tsv'], amounts, CLI_ENV)).map((line, i) => {
    const { kind, text } = tsvAnswer(line, amounts[i]);
    return `${kind}: ${text}`;
  });
  assert.equal(answers.length, amounts.length);
  return answers;
}

// The figures and capital texts of the module's comparison with feniko-cli:
// texts the converter writes, each variant the rules allow, slips of the pen
// the rules refuse, and figures that are no amount. A TAB would end the
// figure of a line of feniko-cli's input.
async function checkPairs(count) {
  const packageDir = process.env.FENIKO_PACKAGE ?? new URL('../../build/wasm/wasm/package', import.meta.url).pathname;
  const { loadFeniko } = await import(pathToFileURL(`${packageDir}/node.mjs`).href);
  const feniko = await loadFeniko();
  return capitalPairs(count, 27, (amount) => feniko.toCapital(amount).text).filter(([figure, text]) => !/[\t\n\r]/.test(figure + text));
}

// Per pair, what feniko-cli check shows: the verdict line, and for the same
// or a different amount a line per finding (answers are separated by one
// blank line).
function cliCheck(pairs) {
  const answers = runCli(CLI, ['check'], pairs.map((pair) => pair.join('\t')), CLI_ENV).replace(/\n$/, '').split('\n\n').map((answer) => answer.split('\n'));
  assert.equal(answers.length, pairs.length);
  return answers;
}

const served = servePageToChromium();

// Enter in the box runs the page's own handler; the answers are read off the
// page as shown.
function pageTax(page, view, amounts) {
  return page.evaluate(
    ({ view, amounts }) => {
      const section = document.getElementById(view);
      const box = section.querySelector('input.amount');
      const message = section.querySelector('.message');
      const lines = [...section.querySelectorAll('.lines li')];
      return amounts.map((amount) => {
        box.value = amount;
        for (const type of ['keydown', 'keyup']) box.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', bubbles: true }));
        return message.textContent ? [message.textContent] : lines.map((line) => line.textContent);
      });
    },
    { view, amounts },
  );
}

function pageCapital(page, amounts) {
  return page.evaluate((amounts) => {
    const money = document.getElementById('money');
    const result = document.getElementById('big-money');
    const message = document.getElementById('money-message');
    const failure = document.getElementById('failure');
    return amounts.map((amount) => {
      money.value = amount;
      for (const type of ['keydown', 'keyup']) money.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', bubbles: true }));
      if (failure.open) {
        failure.close();
        return `error: ${document.getElementById('failure-text').textContent}`;
      }
      return message.textContent ? `message: ${message.textContent}` : `ok: ${result.value}`;
    });
  }, amounts);
}

// The check typed in the page's boxes, Enter in the text's box: the verdict
// and the findings as shown.
function pageCheck(page, pairs) {
  return page.evaluate((pairs) => {
    const figure = document.getElementById('check-figure');
    const text = document.getElementById('check-text');
    const verdict = document.getElementById('check-verdict');
    const findings = document.getElementById('check-findings');
    return pairs.map(([typedFigure, typedText]) => {
      figure.value = typedFigure;
      text.value = typedText;
      for (const type of ['keydown', 'keyup']) text.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', bubbles: true }));
      const lines = findings.hidden ? [] : [...findings.querySelectorAll('li')].map((item) => item.textContent);
      return [verdict.textContent, ...lines];
    });
  }, pairs);
}

test('the page checks capital texts against figures as feniko-cli check does', async () => {
  const { context, page, watcher } = await openPage(served.browser, served.address, { view: 'rmb' });
  try {
    const pairs = await checkPairs(1500);
    const shown = await pageCheck(page, pairs);
    const expected = cliCheck(pairs);
    shown.forEach((answer, i) => assert.deepEqual(answer, expected[i], `check ${JSON.stringify(pairs[i])}`));
    const kinds = new Set(shown.map(([verdict]) => verdict.slice(0, 6)));
    console.log(`compared with feniko-cli check: ${pairs.length} figures and capital texts (${kinds.size} kinds of verdict opening)`);
    watcher.check();
  } finally {
    await context.close();
  }
});

test('the page answers as feniko-cli does', async () => {
  const { context, page, watcher } = await openPage(served.browser, served.address);
  try {
    const schedules = await engineSchedules(page);
    const amounts = [...goldenAmounts(), ...boundAmounts(schedules), ...ODD_AMOUNTS, ...variedAmounts(2000, 20)];
    let compared = 0;
    for (const [view, schedule] of [['calc-new', 'current'], ['calc-old', 'previous']]) {
      await page.evaluate((v) => (location.hash = v), view);
      const shown = await pageTax(page, view, amounts);
      const expected = cliTax(schedule, amounts);
      shown.forEach((answer, i) => assert.deepEqual(answer, expected[i], `${schedule} "${amounts[i]}"`));
      compared += amounts.length;
    }
    await page.evaluate(() => (location.hash = 'rmb'));
    const shown = await pageCapital(page, amounts);
    const expected = cliCapital(amounts);
    shown.forEach((answer, i) => assert.equal(answer, expected[i], `capital "${amounts[i]}"`));
    compared += amounts.length;
    console.log(`compared with feniko-cli: ${compared} cases (${amounts.length} amounts, two schedules and the converter)`);
    watcher.check();
  } finally {
    await context.close();
  }
});
