'use strict';
// The entry for Node as CommonJS. The API is written once, as ES modules; a
// CommonJS script reaches it through import(), which loadFeniko may await as
// it is asynchronous anyway.
async function loadFeniko(options) {
  const entry = await import('./node.mjs');
  return entry.loadFeniko(options);
}

module.exports = { loadFeniko };
