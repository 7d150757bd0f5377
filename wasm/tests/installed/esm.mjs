// The installed package from an ES module, as its users import it.
import assert from 'node:assert/strict';
import { loadFeniko } from 'feniko';

const feniko = await loadFeniko();
assert.deepEqual(feniko.toCapital('105.30'), { kind: 'result', text: '壹佰零伍元叁角' });
assert.equal(feniko.calculateTax('5000', 'current').lines[4], '应纳税额：45 元');
assert.equal(feniko.toCapitalTsv('1.00\n'), '1.00\tok\t壹元整\n');
console.log('ES module: the installed package answers');
