// Amounts and incomes as people type them, for the equality test and the
// benchmark. Every sequence comes from a fixed seed, so a difference found
// once is found again.

// Uniform random yuan below 10^13 with two decimals: the same sequence as
// the feniko-cli benchmark's (bench/cli_bench.cpp), nearly all full length.
export function fullLengthAmounts(count) {
  const amounts = new Array(count);
  const mask = (1n << 64n) - 1n;
  let state = 0x9e3779b97f4a7c15n;
  for (let i = 0; i < count; i++) {
    state = (state * 6364136223846793005n + 1442695040888963407n) & mask;
    const fen = (state >> 4n) % 1_000_000_000_000_000n;
    amounts[i] = `${fen / 100n}.${String(fen % 100n).padStart(2, '0')}`;
  }
  return amounts;
}

// A small fast generator (mulberry32) for the varied cases.
function generator(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  const pick = (list) => list[below(list.length)];
  const digits = (n) => {
    let text = '';
    for (let i = 0; i < n; i++) text += String.fromCharCode(48 + below(10));
    return text;
  };
  return { next, below, pick, digits };
}

const JUNK = ['a', 'e', 'E', 'x', ' ', '\t', '.', ',', '+', '-', '$', '¥', '０', '٫', '一', '😀', '\u00a0', '%', '_', "'"];

// Amounts of every shape: full length, leading zeros, up to four decimals,
// each separator, signs, exponents, blanks, junk, and lengths beyond the range.
export function variedAmounts(count, seed, separator = '.') {
  const { next, below, pick, digits } = generator(seed);
  const number = () => {
    const whole = pick([() => digits(13), () => digits(1 + below(13)), () => '0'.repeat(1 + below(4)) + digits(below(12)),
      () => digits(14 + below(6)), () => '']) ();
    const decimals = below(6);
    if (decimals === 0) return whole;
    const sep = next() < 0.9 ? separator : pick(['.', ',', '٫']);
    return `${whole}${sep}${digits(decimals - 1)}`;
  };
  const amounts = new Array(count);
  for (let i = 0; i < count; i++) {
    let text = number();
    const r = next();
    if (r < 0.08) text = pick(['-', '+', ' ', '--']) + text;
    else if (r < 0.12) text += pick(['e', 'E', 'e-', 'e+']) + digits(1 + below(3));
    else if (r < 0.18) {
      const at = below(text.length + 1);
      text = text.slice(0, at) + pick(JUNK) + text.slice(at);
    } else if (r < 0.2) text = pick(['', ' ', separator, `${separator}5`, '0', '00.00', '1e13', '9999999999999.995', '0.005', '-0']);
    else if (r < 0.22) text += ' ';
    amounts[i] = text;
  }
  return amounts;
}

// Incomes of every shape: around both thresholds and every level bound,
// cents and fractions of a cent, large and huge, signs, exponents, junk.
export function variedIncomes(count, seed, separator = '.') {
  const { next, below, pick, digits } = generator(seed);
  const bounds = [0, 500, 1500, 2000, 4500, 5000, 9000, 20000, 35000, 40000, 55000, 60000, 80000, 100000];
  const incomes = new Array(count);
  for (let i = 0; i < count; i++) {
    const r = next();
    let text;
    if (r < 0.4) {
      const base = pick([2000, 3500]) + pick(bounds) + pick([-1, 0, 0, 1]);
      text = `${base}${separator}${digits(below(5))}`;
    } else if (r < 0.7) {
      text = `${digits(1 + below(7))}${separator}${digits(below(4))}`;
    } else if (r < 0.8) {
      text = digits(8 + below(14));
    } else if (r < 0.86) {
      text = `${digits(1 + below(3))}${pick(['e', 'E'])}${pick(['', '-', '+'])}${digits(1 + below(3))}`;
    } else if (r < 0.92) {
      text = pick(['-', '+', ' ', '']) + digits(1 + below(6)) + pick(['', ' ', '\t']);
    } else {
      const base = digits(1 + below(6));
      const at = below(base.length + 1);
      text = base.slice(0, at) + pick(JUNK) + base.slice(at);
    }
    incomes[i] = text;
  }
  return incomes;
}

const NONZERO = '壹贰叁肆伍陆柒捌玖';
const TRADITIONAL = { 贰: '貳', 陆: '陸', 亿: '億', 万: '萬', 元: '圓' };
// Every form the rules allow beside the converter's: each a change of a text
// that applies to some texts (null where it does not).
const VARIANTS = [
  (text) => `人民币${text}`,
  (text) => (text.includes('元') ? text.replace('元', '圆') : null),
  (text) => (/[贰陆亿万元]/.test(text) ? text.replace(/[贰陆亿万元]/g, (c) => TRADITIONAL[c]) : null),
  (text) => (text.endsWith('整') ? `${text.slice(0, -1)}正` : null),
  (text) => (new RegExp(`元[${NONZERO}]角`).test(text) ? text.replace(/元(?=.角)/, '元零') : null),
  (text) => (new RegExp(`[万亿][${NONZERO}]仟`).test(text) ? text.replace(new RegExp(`([万亿])(?=[${NONZERO}]仟)`), '$1零') : null),
  (text) => (text.endsWith('角') ? `${text}整` : null),
  (text) => (text.startsWith('壹拾') ? text.slice(1) : null),
];
// What a slip of the pen puts in a text: its own characters, those the rules
// forbid, and others.
const SLIPS = ['零', '壹', '拾', '佰', '仟', '万', '亿', '元', '角', '分', '整', '正', '一', '十', '两', '毛', '〇', '5', 'a', ' ', '。', '人民币', '😀'];

// Capital texts to read back, from the converter's own texts (`write` gives
// the text of an amount in yuan): a spread of amounts, full length and
// short, each in every variant form that applies to it, and each changed by a
// slip (a character left out, doubled, swapped or put in), which the rules
// mostly refuse. Plus the texts with no amount and beyond the range.
export function capitalTexts(count, seed, write) {
  const { below, pick, digits } = generator(seed);
  const texts = ['', '人民币', '壹拾万亿元整', '玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分', '零元整', '\ufffd', '壹佰元', '壹佰元零伍分整', '壹元整伍角'];
  while (texts.length < count) {
    const yuan = pick([() => digits(13), () => digits(1 + below(13)), () => '0'])();
    const text = write(`${yuan}.${digits(2)}`);
    if (text === '') continue;
    texts.push(text);
    for (const variant of VARIANTS) {
      const changed = variant(text);
      if (changed !== null) texts.push(changed);
    }
    const at = below(text.length);
    texts.push(pick([
      () => text.slice(0, at) + text.slice(at + 1),
      () => text.slice(0, at) + text[at] + text.slice(at),
      () => text.slice(0, at) + text[at + 1 === text.length ? 0 : at + 1] + text[at] + text.slice(at + 2),
      () => text.slice(0, at) + pick(SLIPS) + text.slice(at),
    ])());
  }
  return texts;
}

// Figures beside capital texts: each text with the amount it says, with
// another amount, and with a figure that is no amount.
export function capitalPairs(count, seed, write) {
  const { below, pick, digits } = generator(seed);
  const texts = capitalTexts(count, seed, write);
  return texts.map((text, i) => {
    const figure = variedAmounts(1, seed + i)[0];
    const own = `${digits(1 + below(12))}.${digits(2)}`;
    return pick([
      () => [own, write(own)],
      () => [own, text],
      () => [figure, text],
      () => [pick(['', 'abc', '-5', '1e13', '10000000000000']), text],
    ])();
  });
}
