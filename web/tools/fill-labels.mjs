// Writes the page's HTML with the window's texts in the elements that name
// them (<label data-label="incomeCaption"></label>), taken from the engine's
// JavaScript module: the page's sources hold none of those texts, and the
// built page shows them before any script runs.
// Run: node web/tools/fill-labels.mjs PACKAGE_DIR web/index.html > index.html

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, source] = process.argv.slice(2);
const { loadFeniko } = await import(pathToFileURL(join(packageDir, 'node.mjs')).href);
const { labels } = await loadFeniko();

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
let unfilled = 0;
const html = readFileSync(source, 'utf8').replace(
  /(<([a-z0-9]+)\b[^>]*\bdata-label="([A-Za-z]+)"[^>]*>)(<\/\2>)?/g,
  (whole, open, tag, name, close) => {
    if (close === undefined || labels[name] === undefined) {
      console.error(`${source}: data-label="${name}" on a <${tag}> that is not empty, or no such label`);
      unfilled++;
      return whole;
    }
    return open + escape(labels[name]) + close;
  },
);
if (unfilled > 0) process.exit(1);
process.stdout.write(html);
