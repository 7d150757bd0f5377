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
