// The entry for Node as an ES module: the .wasm is read from beside this file
// (or from `wasmUrl`, a path or a file: URL), unless its bytes are given.
import { readFile } from 'node:fs/promises';
import createFenikoEngine from './engine.cjs';
import { instantiateFrom, loadEngine, loadOptions, nodeWasmLocation } from './api.mjs';

export async function loadFeniko(options) {
  const { wasmUrl, wasmBinary } = loadOptions(options);
  const bytes = wasmBinary ?? (await readFile(nodeWasmLocation(wasmUrl) ?? new URL('./feniko.wasm', import.meta.url)));
  return loadEngine(createFenikoEngine, (imports) => instantiateFrom(bytes, imports));
}
