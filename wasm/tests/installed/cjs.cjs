// The installed package from a CommonJS script, as its users require it.
const assert = require('node:assert/strict');
const { loadFeniko } = require('feniko');

loadFeniko().then((feniko) => {
  assert.deepEqual(feniko.toCapital('-5'), { kind: 'error', message: "'-' is not a valid integer value." });
  assert.equal(feniko.calculateTax('2500', 'previous').figures[4], '25');
  assert.equal(feniko.schedules.current.threshold, 3500);
  console.log('CommonJS: the installed package answers');
});
