// Writes the page's HTML from web/index.html and the engine's JavaScript
// module: each <template data-each-schedule="current previous"> becomes its
// content once per schedule named, in that order, and every text the engine
// states is put in where the source names it:
//   {schedule}, {edition} (new, old), {Edition} (New, Old), {name} (新版,
//     旧版), {threshold}, {levels}: the schedule's name and figures;
//   data-text="wagePeriod": a text of the schedule's scheduleTexts (a path:
//     "rateTable.title");
//   data-rate-heads, data-rate-rows: the rate table's heads and rows;
//   data-label="incomeCaption": one of the window's labels.
// The page's sources hold none of those texts or figures, and the built page
// shows them before any script runs. The first view is the one shown then.
// Run: node web/tools/build-page.mjs PACKAGE_DIR web/index.html > index.html

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, source] = process.argv.slice(2);
const { loadFeniko } = await import(pathToFileURL(join(packageDir, 'node.mjs')).href);
const { labels, schedules, scheduleTexts } = await loadFeniko();

// How the page names each schedule in its ids and words.
const EDITIONS = {
  current: { edition: 'new', Edition: 'New', name: '新版' },
  previous: { edition: 'old', Edition: 'Old', name: '旧版' },
};

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const problems = [];

// Fills the empty elements that carry `attribute="NAME"` with lookup(NAME).
function fillElements(html, attribute, lookup) {
  const pattern = new RegExp(`(<([a-z0-9]+)\\b[^>]*\\b${attribute}="([A-Za-z.]+)"[^>]*>)(<\\/\\2>)?`, 'g');
  return html.replace(pattern, (whole, open, tag, name, close) => {
    const text = lookup(name);
    if (close === undefined || typeof text !== 'string') {
      problems.push(`${attribute}="${name}" on a <${tag}> that is not empty, or no such text`);
      return whole;
    }
    return open + escape(text) + close;
  });
}

const cells = (tag, texts, attributes = '') => texts.map((text) => `<${tag}${attributes}>${escape(text)}</${tag}>`).join('');

function fillSchedule(html, schedule) {
  const texts = scheduleTexts[schedule];
  const figures = {
    schedule,
    ...EDITIONS[schedule],
    threshold: String(schedules[schedule].threshold),
    levels: String(schedules[schedule].levels.length),
  };
  html = html.replace(/\{([A-Za-z]+)\}/g, (whole, name) => {
    if (figures[name] === undefined) problems.push(`no figure {${name}}`);
    return figures[name] ?? whole;
  });
  html = fillElements(html, 'data-text', (path) => path.split('.').reduce((value, key) => value?.[key], texts));
  const { heads, rows } = texts.rateTable;
  return html
    .replace(/(<tr data-rate-heads>)(<\/tr>)/g, (_, open, close) => open + cells('th', heads, ' scope="col"') + close)
    .replace(/(<tbody data-rate-rows>)(<\/tbody>)/g, (_, open, close) => open + rows.map((row) => `<tr>${cells('td', row)}</tr>`).join('') + close);
}

let html = readFileSync(source, 'utf8').replace(
  /[ \t]*<template data-each-schedule="([a-z ]+)">\n?([\s\S]*?)[ \t]*<\/template>\n?/g,
  (_, names, content) =>
    names
      .split(' ')
      .map((schedule) => {
        if (!scheduleTexts[schedule]) problems.push(`no schedule "${schedule}"`);
        return fillSchedule(content, schedule);
      })
      .join(''),
);
html = fillElements(html, 'data-label', (name) => labels[name]);
html = html.replace(/(<section class="view[^"]*"[^>]*?) hidden>/, '$1>');

if (problems.length > 0) {
  for (const problem of problems) console.error(`${source}: ${problem}`);
  process.exit(1);
}
process.stdout.write(html);
