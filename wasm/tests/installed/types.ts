// The declarations as a TypeScript user meets them: checked with --strict.
import { loadFeniko, type CapitalCheck, type CapitalCodeName, type CapitalOutcome, type Feniko, type TaxOutcome } from 'feniko';

const feniko: Feniko = await loadFeniko({ wasmUrl: new URL('file:///feniko.wasm') });
const outcome: CapitalOutcome = feniko.toCapital('105.30');
const shown: string = outcome.kind === 'result' ? outcome.text : outcome.message;
const tax: TaxOutcome = feniko.calculateTax('5000', 'previous');
const lines: string[] = [...tax.lines, tax.message, tax.colour, shown];
// Narrowing on kind tells what the other fields hold.
if (tax.kind === 'result') {
  const figures: [string, string, string, string, string, string] = tax.figures;
  const none: '' = tax.message;
  lines.push(...figures, none);
} else if (tax.kind === 'taxFree') {
  const blue: 'blue' = tax.colour;
  lines.push(blue);
} else {
  const selects: true = tax.selectsIncome;
  lines.push(String(selects));
}
const calculate: string = feniko.labels.calculate;
const stream: AsyncGenerator<Uint8Array, void, undefined> = feniko.toCapitalTsvStream([new Uint8Array(), '1\n']);
const memory: number = feniko.engineMemoryBytes;
// @ts-expect-error: a misspelt label name
feniko.labels.calcualte;
const top: number | null = feniko.schedules.current.levels[0].upTo;
const batch: CapitalOutcome[] = feniko.toCapitalBatch(['1', '2']);
const separator: string = feniko.setDecimalSeparator(',') + feniko.decimalSeparator;
// @ts-expect-error: amounts are strings, as typed
feniko.toCapital(105.3);
// @ts-expect-error: there are two schedules
feniko.calculateTax('5000', 'next');
const read = feniko.readCapital('壹佰元整');
const codes: CapitalCodeName[] = read.kind === 'accepted' ? read.findings.map((f) => f.code) : [read.refusal.code];
const check: CapitalCheck = feniko.checkCapital('100', '壹佰元整');
const figureFen: string | undefined = check.figure?.fen;
const refusal: boolean = feniko.capitalCodes[0].refusal;
// @ts-expect-error: a misspelt code name
const misspelt: CapitalCodeName = 'optionalZeros';
export { codes, figureFen, refusal, misspelt };
export { lines, top, batch, separator, calculate, stream, memory };
