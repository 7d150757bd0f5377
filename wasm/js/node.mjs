// The entry for Node as an ES module: the .wasm is read from beside this file
// (or from `wasmUrl`, a path or a file: URL), unless its bytes are given. It
// is read and compiled at once: both are short, and the asynchronous forms
// wait on threads that a busy machine keeps waiting.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { instantiateNow, loadEngine, loadOptions, nodeWasmLocation } from './api.mjs';

// Required, not imported: an import of CommonJS first has Node scan its text
// for the names it exports, a cost the loader's size makes felt at start-up.
const createFenikoEngine = createRequire(import.meta.url)('./engine.cjs');

export async function loadFeniko(options) {
  const { wasmUrl, wasmBinary } = loadOptions(options);
  const bytes = wasmBinary ?? readFileSync(nodeWasmLocation(wasmUrl) ?? new URL('./feniko.wasm', import.meta.url));
  return loadEngine(createFenikoEngine, async (imports) => instantiateNow(bytes, imports));
}
