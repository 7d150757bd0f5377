// The page: wires the calculators and the converter to the engine. The
// engine's fixed texts and figures are in the page from its build
// (web/tools/build-page.mjs); the answers are shown as the engine gives them,
// and this file only decides where they go.

performance.mark('feniko-start');

// The engine is fetched and compiled from the start, while the browser still
// lays out and paints the page (this script runs as soon as it arrives).
// Imported only where WebAssembly is: elsewhere the engine's module could not
// even be evaluated.
const engineLoading =
  typeof WebAssembly === 'object'
    ? import('./engine/feniko.mjs').then(({ loadFeniko }) => {
        performance.mark('feniko-module');
        return loadFeniko();
      })
    : null;
// Its failure is shown once the page is there (start, below).
engineLoading?.catch(() => {});

if (document.readyState === 'loading') {
  await new Promise((parsed) => document.addEventListener('DOMContentLoaded', parsed, { once: true }));
}

const views = [...document.querySelectorAll('main > .view')];
const navLinks = [...document.querySelectorAll('nav a')];
let feniko = null;

// The decimal separator of the browser's language, as the desktop takes the
// one of the regional settings (the engine takes "." for anything but one
// character). Asking Intl costs the first time: the locale's data is loaded.
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

function applyDecimalSeparator(separator = languageSeparator()) {
  showSeparatorNotes(feniko.setDecimalSeparator(separator));
}

// Where the separator is not the "." that most amounts are written with, the
// boxes say which one they take: otherwise "5000.5" is refused with no hint
// why.
function showSeparatorNotes(separator) {
  const text = separator === '.' ? '' : `小数点请用“${separator}”（按浏览器的语言设置），例如 5000${separator}5。`;
  for (const note of document.querySelectorAll('.note.separator')) {
    note.textContent = text;
    note.hidden = text === '';
  }
}

// Selects the whole text without moving the focus; the selection shows once
// the box has it.
function selectWhole(box) {
  box.setSelectionRange(0, box.value.length);
}

function focusAndSelect(box) {
  box.focus();
  box.select();
}

// Enter acts on its release, as on the desktop, once per press however long
// it is held. Only an Enter pressed in the box counts: not one that closed a
// message box and is let go after the focus came back, nor one that ends an
// input method's composition, which only commits the composed text.
function onEnterReleased(box, action) {
  let pressed = false;
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') pressed = !(event.isComposing || event.keyCode === 229);
  });
  box.addEventListener('keyup', (event) => {
    if (event.key !== 'Enter' || !pressed) return;
    pressed = false;
    action();
  });
}

// One column: the result lines sit below the box and its buttons, where a
// phone's screen often ends.
const narrow = matchMedia('(max-width: 47.99rem)');

// Scrolls the page just enough to show `elements` whole; the focus stays
// where it is.
function bringIntoView(elements) {
  const top = elements[0].getBoundingClientRect().top;
  const bottom = elements[elements.length - 1].getBoundingClientRect().bottom;
  const below = bottom - document.documentElement.clientHeight;
  // Never so far that the top line leaves the screen.
  if (below > 0) window.scrollBy({ top: Math.min(below, Math.max(top, 0)), behavior: 'instant' });
}

function onClick(section, action, handler) {
  section.querySelector(`[data-action="${action}"]`).addEventListener('click', handler);
}

function showFailure(text) {
  const dialog = document.getElementById('failure');
  document.getElementById('failure-text').textContent = text;
  dialog.showModal();
}

// The zero texts of the result lines: what the engine shows with every
// answer that is not a result.
function zeroLines() {
  return feniko.calculateTax('', 'current').lines;
}

function setUpCalculator(section) {
  const schedule = section.dataset.schedule;
  const box = section.querySelector('input.amount');
  const message = section.querySelector('.message');
  const lines = [...section.querySelectorAll('.lines li')];
  const showLines = (texts) => texts.forEach((text, i) => (lines[i].textContent = text));
  showLines(zeroLines());

  const calculate = () => {
    const outcome = feniko.calculateTax(box.value, schedule);
    // The colour stays as last set until the next message sets it.
    if (outcome.message) message.dataset.colour = outcome.colour;
    message.textContent = outcome.message;
    showLines(outcome.lines);
    if (outcome.selectsIncome) selectWhole(box);
    if (narrow.matches) bringIntoView(lines);
  };
  onClick(section, 'calculate', calculate);
  onEnterReleased(box, () => {
    calculate();
    focusAndSelect(box);
  });
  onClick(section, 'reset', () => {
    // The previous schedule's page leaves its message on screen, as the
    // desktop's does.
    if (schedule === 'current') message.textContent = '';
    box.value = '';
    box.focus();
    showLines(zeroLines());
  });
}

// Puts the box's whole text on the clipboard. A page served over plain HTTP
// from another machine has no Clipboard API; there the box's text is
// selected and copied the older way.
async function copyText(box) {
  if (navigator.clipboard) {
    await navigator.clipboard.writeText(box.value);
    return;
  }
  box.select();
  if (!document.execCommand('copy')) throw new Error('the browser did not copy the text');
}

function setUpConverter(section) {
  const money = section.querySelector('#money');
  const bigMoney = section.querySelector('#big-money');
  const message = section.querySelector('.message');
  const status = section.querySelector('#copy-status');

  // The capital text is one line however it wraps: Enter in its box adds
  // no line break (as the desktop's one-line box), and a pasted one goes.
  bigMoney.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') event.preventDefault();
  });
  bigMoney.addEventListener('input', () => {
    if (/[\r\n]/.test(bigMoney.value)) bigMoney.value = bigMoney.value.replace(/[\r\n]+/g, '');
    status.textContent = '';
  });

  const convert = () => {
    message.textContent = '';
    status.textContent = '';
    const outcome = feniko.toCapital(money.value);
    if (outcome.kind === 'invalid') {
      message.textContent = outcome.message;
      selectWhole(money);
    } else if (outcome.kind === 'error') {
      // As the desktop's general error display: the result stays, nothing
      // is selected.
      showFailure(outcome.message);
    } else {
      bigMoney.value = outcome.text;
      selectWhole(money);
    }
  };
  onClick(section, 'convert', convert);
  onEnterReleased(money, convert);
  onClick(section, 'clear', () => {
    message.textContent = '';
    status.textContent = '';
    money.value = '';
    bigMoney.value = '';
    money.focus();
  });
  // The confirmation is said where the button is, and read out by screen
  // readers, without a box to dismiss; emptied first, so that a second copy
  // is announced again.
  onClick(section, 'copy', async () => {
    status.textContent = '';
    try {
      await copyText(bigMoney);
    } catch (error) {
      showFailure(error.message);
      return;
    }
    status.textContent = feniko.labels.copied;
  });
}

// The check of a capital text against a figure: the engine's verdict line,
// then the text's findings, each as the engine words it; the region is a
// status, read out whenever it changes.
function setUpCheck(section) {
  const figure = section.querySelector('#check-figure');
  const text = section.querySelector('#check-text');
  const verdict = section.querySelector('#check-verdict');
  const findings = section.querySelector('#check-findings');
  const list = findings.querySelector('ul');

  const check = () => {
    const outcome = feniko.checkCapital(figure.value, text.value);
    verdict.dataset.kind = outcome.kind;
    verdict.textContent = outcome.verdict;
    const notes = outcome.reading.kind === 'accepted' && outcome.kind !== 'figureUnusable' ? outcome.reading.findings : [];
    list.replaceChildren(...notes.map((note) => {
      const item = document.createElement('li');
      item.textContent = note.shown;
      item.dataset.code = note.code;
      return item;
    }));
    findings.hidden = notes.length === 0;
    if (narrow.matches) bringIntoView([verdict, findings.hidden ? verdict : findings]);
  };
  onClick(section, 'check', check);
  onEnterReleased(figure, check);
  onEnterReleased(text, check);
}

// On a narrow screen the tabs are one row that scrolls sideways: the
// current one is scrolled into the row (the page itself does not move).
function showInTabRow(link) {
  const row = link.closest('ul');
  const start = link.offsetLeft - row.offsetLeft;
  const end = start + link.offsetWidth;
  if (start < row.scrollLeft) row.scrollLeft = start;
  else if (end > row.scrollLeft + row.clientWidth) row.scrollLeft = end - row.clientWidth;
}

// One view at a time, named by the address's fragment; the calculators'
// links and the tables' links lead from one to the other.
function showView({ focus }) {
  const id = location.hash.slice(1);
  const view = views.find((v) => v.id === id) ?? views[0];
  for (const v of views) v.hidden = v !== view;
  for (const link of navLinks) {
    if (link.hash === `#${view.id}`) {
      link.setAttribute('aria-current', 'page');
      // Once laid out: asked now, the layout would hold up the start.
      requestAnimationFrame(() => showInTabRow(link));
    } else link.removeAttribute('aria-current');
  }
  if (!focus) return;
  const box = view.querySelector('input.amount');
  if (box) focusAndSelect(box);
  else view.querySelector('h2').focus();
}

function showUnavailable(text) {
  const notice = document.getElementById('unavailable');
  if (text) notice.textContent = text;
  notice.hidden = false;
  document.querySelector('nav').hidden = true;
  document.getElementById('main').hidden = true;
}

async function start() {
  let separator;
  if (!engineLoading) {
    showUnavailable();
    return;
  }
  try {
    // While the engine is compiled, away from this thread: the language's
    // separator.
    separator = languageSeparator();
    feniko = await engineLoading;
    performance.mark('feniko-engine');
  } catch (error) {
    showUnavailable(`本页的计算引擎未能载入：${error.message}`);
    return;
  }
  applyDecimalSeparator(separator);
  window.addEventListener('languagechange', () => applyDecimalSeparator());
  for (const section of document.querySelectorAll('.calculator')) setUpCalculator(section);
  setUpConverter(document.getElementById('rmb'));
  setUpCheck(document.getElementById('rmb'));
  for (const dialog of document.querySelectorAll('dialog')) {
    onClick(dialog, 'close', () => dialog.close());
  }
  window.addEventListener('hashchange', () => showView({ focus: true }));
  showView({ focus: true });
  performance.mark('feniko-ready');
  document.documentElement.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // The worker of this build, named by the list of its files.
    fetch('files.json', { cache: 'no-cache' })
      .then((response) => response.json())
      .then(({ build }) => navigator.serviceWorker.register(`sw.js?build=${encodeURIComponent(build)}`))
      .catch(() => {
        // Without the worker the page still works; only offline use is lost.
      });
  }
}

showView({ focus: false });
start();
