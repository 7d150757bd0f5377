// Writes what the service worker stores, as JSON, for a built page: its files
// (all but the list itself and the worker) and the build, a digest of every
// file's name and bytes, worker included, which names the worker's store: a
// change to any file makes a new one. Run: node web/tools/list-files.mjs SITE_DIR
// (prints {"build": "…", "files": ["app.js", …]}).

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const LIST = 'files.json';
const WORKER = 'sw.js';

const site = process.argv[2];
const names = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join('/'))
  .filter((name) => name !== LIST)
  .sort();
const digest = createHash('sha256');
for (const name of names) digest.update(`${name}\0`).update(readFileSync(join(site, name))).update('\0');
const files = names.filter((name) => name !== WORKER);
process.stdout.write(`${JSON.stringify({ build: digest.digest('hex').slice(0, 16), files }, null, 1)}\n`);
