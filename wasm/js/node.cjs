'use strict';
// The entry for Node as CommonJS: the .wasm is read from beside this file (or
// from `wasmUrl`, a path or a file: URL), unless its bytes are given.
const { readFile } = require('node:fs/promises');
const path = require('node:path');
const createFenikoEngine = require('./engine.cjs');
const { instantiateFrom, loadEngine, loadOptions, nodeWasmLocation } = require('./api.cjs');

async function loadFeniko(options) {
  const { wasmUrl, wasmBinary } = loadOptions(options);
  const bytes = wasmBinary ?? (await readFile(nodeWasmLocation(wasmUrl) ?? path.join(__dirname, 'feniko.wasm')));
  return loadEngine(createFenikoEngine, (imports) => instantiateFrom(bytes, imports));
}

module.exports = { loadFeniko };
