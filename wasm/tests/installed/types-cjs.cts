// The declarations as a TypeScript user of CommonJS meets them.
import feniko = require('feniko');

feniko.loadFeniko().then((engine) => {
  const outcome: feniko.CapitalOutcome = engine.toCapital('105.30');
  const tsv: Uint8Array = engine.toCapitalTsv(new Uint8Array());
  console.log(outcome.kind, tsv.length);
});
