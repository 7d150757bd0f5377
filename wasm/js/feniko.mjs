// The entry for browsers and bundlers: the .wasm is fetched from beside this
// file (or from `wasmUrl`), unless its bytes are given.
import createFenikoEngine from './engine.mjs';
import { instantiateFrom, loadEngine, loadOptions } from './api.mjs';

async function instantiateFromUrl(url, imports) {
  if (typeof WebAssembly.instantiateStreaming === 'function') {
    try {
      return await WebAssembly.instantiateStreaming(fetch(url, { credentials: 'same-origin' }), imports);
    } catch {
      // A server that does not send application/wasm: read it whole below.
    }
  }
  const response = await fetch(url, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`loadFeniko: could not load ${url} (HTTP ${response.status})`);
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

export async function loadFeniko(options) {
  const { wasmUrl, wasmBinary } = loadOptions(options);
  return loadEngine(createFenikoEngine, (imports) =>
    wasmBinary !== undefined
      ? instantiateFrom(wasmBinary, imports)
      : instantiateFromUrl(new URL(wasmUrl ?? './feniko.wasm', import.meta.url), imports));
}
