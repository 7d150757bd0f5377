// feniko-cli's answers read from JavaScript, for the tests that hold another
// front end (the npm module, the page) to them.

import { spawnSync } from 'node:child_process';

// The output of `cli ARGS` with the given lines, one a line, as its input.
// Exit status 1 (a line refused) is an answer like any other.
export function runCli(cli, args, lines, env = process.env) {
  const run = spawnSync(cli, args, {
    input: lines.map((line) => `${line}\n`).join(''),
    env,
    maxBuffer: 1 << 30,
  });
  if (run.error || run.status === null || run.status > 1) {
    throw new Error(`${cli} ${args.join(' ')} failed: ${run.error ?? run.stderr.toString()}`);
  }
  return run.stdout.toString('utf8');
}

// The lines of a --tsv output, each with its LF: one an input line.
export const tsvLines = (output) => output.split(/(?<=\n)/);

// The kind and text of a TSV line after its input, which may hold a tab.
export function tsvAnswer(line, input) {
  const rest = line.slice(input.length + 1).replace(/\n$/, '');
  const tab = rest.indexOf('\t');
  return { kind: rest.slice(0, tab), text: rest.slice(tab + 1) };
}

// The answers of `tax` without --tsv, each its lines: a blank line
// separates one from the next.
export const taxAnswers = (output) => output.replace(/\n$/, '').split('\n\n');
