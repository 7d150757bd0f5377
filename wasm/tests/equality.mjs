// The JavaScript module against the native feniko-cli: the same amounts and
// incomes through both, every text compared byte for byte, under three
// decimal separators ("." in the C locale, "," in de_DE, "٫" in ps_AF).
//
//   node equality.mjs PACKAGE_DIR FENIKO_CLI [RANDOM_CASES]
//
// The cases: the amounts of the capital golden table, every string in the
// tests of convert/ and pages/, and random amounts and incomes of every shape.
// Exits with 1 when any text differs.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { runCli as runCliWith, taxAnswers, tsvLines } from '../../cli/tests/answers.mjs';
import { capitalPairs, capitalTexts, variedAmounts, variedIncomes } from './cases.mjs';

const [packageDir, cli, randomText = '100000'] = process.argv.slice(2);
if (!packageDir || !cli) {
  console.error('usage: node equality.mjs PACKAGE_DIR FENIKO_CLI [RANDOM_CASES]');
  process.exit(2);
}
const randomCases = Number(randomText);
const { loadFeniko } = await import(pathToFileURL(join(packageDir, 'node.mjs')).href);
const source = fileURLToPath(new URL('../..', import.meta.url));

// The amounts of the golden table, and the string literals of the tests (each
// is some text typed or shown; as input they are all fair cases).
function fixedCases() {
  const cases = [];
  for (const line of readFileSync(join(source, 'convert/tests/capital.tsv'), 'utf8').split('\n')) {
    if (line && !line.startsWith('#')) cases.push(line.split('\t')[0]);
  }
  const escapes = { n: '\n', r: '\r', t: '\t', '"': '"', "'": "'", '\\': '\\', 0: '\0' };
  for (const dir of ['convert/tests', 'pages/tests']) {
    for (const name of readdirSync(join(source, dir)).filter((n) => n.endsWith('.cpp'))) {
      const text = readFileSync(join(source, dir, name), 'utf8');
      for (const [, literal] of text.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) {
        const value = literal.replace(/\\x([0-9a-fA-F]{2})|\\(.)/g, (_, hex, c) =>
          hex ? String.fromCharCode(parseInt(hex, 16)) : escapes[c] ?? c);
        // One amount a line: texts with a line break or a NUL cannot be one.
        if (!/[\n\r\0]/.test(value)) cases.push(value);
      }
    }
  }
  return [...new Set(cases)];
}

const runCli = (args, lines, env) => runCliWith(cli, args, lines, env);

const CAPITAL_TSV_KIND = { result: 'ok', invalid: 'message', error: 'error' };
const capitalTsvLine = (amount, outcome) =>
  `${amount}\t${CAPITAL_TSV_KIND[outcome.kind]}\t${outcome.kind === 'result' ? outcome.text : outcome.message}\n`;
const taxTsvLine = (income, outcome) =>
  outcome.kind === 'result'
    ? `${income}\tok\t${outcome.figures.join('\t')}\n`
    : `${income}\tmessage\t${outcome.message}\n`;
const findingsField = (reading) => reading.findings.map((note) => `${note.code}@${note.position}`).join(',');
const refusalFields = ({ code, position, message }) => `refused\t${code}\t${position}\t${message}`;
const readTsvLine = (text, reading) =>
  `${text}\t${reading.kind === 'accepted'
    ? `ok\t${reading.amount}\t${reading.canonical}\t${findingsField(reading)}`
    : refusalFields(reading.refusal)}\n`;
function checkTsvLine(figure, text, { kind, verdict, figure: shown, reading }) {
  const fields = {
    same: () => `same\t${reading.amount}\t${reading.canonical}\t${findingsField(reading)}`,
    different: () => `different\t${shown.amount}\t${shown.canonical}\t${reading.amount}\t${reading.canonical}\t${findingsField(reading)}`,
    figureUnusable: () => `unusable\t${verdict}`,
    textRefused: () => refusalFields(reading.refusal),
  }[kind]();
  return `${figure}\t${text}\t${fields}\n`;
}
const taxShown = (outcome) => `${outcome.kind === 'result' ? outcome.lines.join('\n') : outcome.message}\n`;

let compared = 0;
let differences = 0;
// Compares two texts of one answer per case; `split` cuts each into them.
function compare(what, cases, expected, actual, split = tsvLines) {
  const e = split(expected);
  const a = split(actual);
  compared += cases.length;
  let differing = e.length === a.length ? 0 : Math.abs(e.length - a.length);
  for (let i = 0; i < Math.min(e.length, a.length); i++) {
    if (e[i] === a[i]) continue;
    if (differing < 5) {
      console.log(`DIFFERENT ${what}: case ${i} ${JSON.stringify(cases[i])}\n  feniko-cli: ${JSON.stringify(e[i])}\n  module:     ${JSON.stringify(a[i])}`);
    }
    differing++;
  }
  if (e.length !== a.length) console.log(`DIFFERENT ${what}: ${e.length} answers from feniko-cli, ${a.length} from the module`);
  differences += differing;
}

async function compareUnder(separator, env, count, seed) {
  const feniko = await loadFeniko();
  if (feniko.setDecimalSeparator(separator) !== separator) throw new Error(`separator ${separator} not taken`);
  const fixed = fixedCases();
  const amounts = [...fixed, ...variedAmounts(count, seed, separator)];
  const incomes = [...fixed, ...variedIncomes(count, seed + 1, separator)];

  const cliCapital = runCli(['rmb', '--tsv'], amounts, env);
  const outcomes = amounts.map((amount) => feniko.toCapital(amount));
  compare(`rmb --tsv [${separator}] toCapital`, amounts, cliCapital,
    amounts.map((amount, i) => capitalTsvLine(amount, outcomes[i])).join(''));
  compare(`rmb --tsv [${separator}] toCapitalTsv`, amounts, cliCapital,
    feniko.toCapitalTsv(amounts.map((amount) => `${amount}\n`).join('')));
  const bytes = Buffer.from(feniko.toCapitalTsv(Buffer.from(amounts.map((amount) => `${amount}\n`).join(''))));
  compare(`rmb --tsv [${separator}] toCapitalTsv on bytes`, amounts, cliCapital, bytes.toString('utf8'));
  const batch = feniko.toCapitalBatch(amounts);
  compare(`toCapitalBatch [${separator}] against toCapital`, amounts,
    outcomes.map((o) => `${JSON.stringify(o)}\n`).join(''), batch.map((o) => `${JSON.stringify(o)}\n`).join(''));

  // Capital texts read back, and checked against figures.
  const write = (amount) => feniko.toCapital(amount.replace('.', separator)).text;
  const texts = [...fixed, ...capitalTexts(Math.ceil(count / 4), seed + 2, write)];
  compare(`read --tsv [${separator}] readCapital`, texts, runCli(['read', '--tsv'], texts, env),
    texts.map((text) => readTsvLine(text, feniko.readCapital(text))).join(''));
  // A TAB ends the figure of a line.
  const pairs = [...fixed.map((text) => ['1', text]), ...capitalPairs(Math.ceil(count / 4), seed + 3, write)]
    .filter(([figure]) => !figure.includes('\t'));
  compare(`check --tsv [${separator}] checkCapital`, pairs, runCli(['check', '--tsv'], pairs.map((pair) => pair.join('\t')), env),
    pairs.map(([figure, text]) => checkTsvLine(figure, text, feniko.checkCapital(figure, text))).join(''));

  for (const [schedule, old] of [['current', []], ['previous', ['--old']]]) {
    const taxes = incomes.map((income) => feniko.calculateTax(income, schedule));
    compare(`tax --tsv ${old.join('')} [${separator}]`, incomes, runCli(['tax', ...old, '--tsv'], incomes, env),
      incomes.map((income, i) => taxTsvLine(income, taxes[i])).join(''));
    // The page's lines, as feniko-cli shows them: a blank line between amounts.
    compare(`tax ${old.join('')} [${separator}]`, incomes, runCli(['tax', ...old], incomes, env),
      taxes.map(taxShown).join('\n'), taxAnswers);
  }
  console.log(`  separator ${separator}: ${amounts.length} amounts, ${incomes.length} incomes (each schedule), ` +
    `${texts.length} capital texts, ${pairs.length} figures and texts`);
}

const locales = mkdtempSync(join(tmpdir(), 'feniko-equality-'));
try {
  const base = { ...process.env, LC_ALL: 'C', LANG: 'C' };
  await compareUnder('.', base, randomCases, 1);
  for (const [name, separator] of [['de_DE', ','], ['ps_AF', '٫']]) {
    execFileSync('localedef', ['-i', name, '-f', 'UTF-8', join(locales, `${name}.UTF-8`)], { stdio: 'ignore' });
    await compareUnder(separator, { ...base, LOCPATH: locales, LC_ALL: `${name}.UTF-8` },
      Math.ceil(randomCases / 10), separator.codePointAt(0));
  }
} finally {
  rmSync(locales, { recursive: true, force: true });
}
console.log(`equality: ${compared} answers compared, ${differences} differences`);
process.exit(differences === 0 ? 0 : 1);
