// The page as a visitor meets it: real key presses and clicks, and what the
// page then shows, the focus and the selection included.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { calculatorTexts, engineData, engineSchedules, openPage, servePageToChromium } from './lib.mjs';

const ZERO_LINES = [
  '收入金额：0.00元',
  '应纳税所得额：0.00元',
  '适用税率：0%',
  '速算扣除数：0.00元',
  '应纳税额：0.00元',
  '税后收入：0.00元',
];

const served = servePageToChromium();

// Opens the page on `view`, runs `body`, then checks that nothing went wrong
// on the way.
async function onPage(view, body, options = {}) {
  const { context, page, watcher } = await openPage(served.browser, served.address, { view, ...options });
  try {
    await body(page);
    watcher.check();
  } finally {
    await context.close();
  }
}

async function selection(page) {
  return page.evaluate(() => {
    const box = document.activeElement;
    return {
      id: box.id,
      selected: box.value?.slice(box.selectionStart, box.selectionEnd),
    };
  });
}

async function typeAndEnter(box, text) {
  await box.fill('');
  await box.pressSequentially(text);
  await box.press('Enter');
}

describe('tax calculators', () => {
  test('5000 and Enter on the current schedule: the six lines, the box focused and selected', () =>
    onPage('calc-new', async (page) => {
      const box = page.getByRole('textbox', { name: '收入金额：' });
      assert.equal(await selection(page).then((s) => s.id), 'income-new');
      await typeAndEnter(box, '5000');
      assert.deepEqual(await calculatorTexts(page, 'calc-new'), {
        message: '',
        lines: [
          '收入金额：5000 元',
          '应纳税所得额：1500 元',
          '适用税率：3%',
          '速算扣除数：0 元',
          '应纳税额：45 元',
          '税后收入：4955 元',
        ],
      });
      assert.deepEqual(await selection(page), { id: 'income-new', selected: '5000' });
      // Typing now replaces the amount.
      await page.keyboard.type('8000');
      assert.equal(await box.inputValue(), '8000');
    }));

  test('5000 on the previous schedule', () =>
    onPage('calc-old', async (page) => {
      await typeAndEnter(page.getByRole('textbox', { name: '收入金额：' }), '5000');
      assert.deepEqual((await calculatorTexts(page, 'calc-old')).lines, [
        '收入金额：5000 元',
        '应纳税所得额：3000 元',
        '适用税率：15%',
        '速算扣除数：125 元',
        '应纳税额：325 元',
        '税后收入：4675 元',
      ]);
    }));

  const messageCases = [
    { view: 'calc-new', typed: '3500', message: '收入金额小于等于3500元，不必纳税!', colour: 'blue', selected: '' },
    { view: 'calc-old', typed: '2000', message: '收入金额小于等于2000元，不必纳税!', colour: 'blue', selected: '' },
    { view: 'calc-new', typed: 'abc', message: '请输入有效的金额', colour: 'red', selected: 'abc' },
    { view: 'calc-old', typed: 'abc', message: '请输入有效的金额', colour: 'red', selected: 'abc' },
    { view: 'calc-new', typed: '', message: '请输入有效的金额', colour: 'red', selected: '' },
    { view: 'calc-old', typed: '', message: '请输入有效的金额', colour: 'red', selected: '' },
  ];
  for (const c of messageCases) {
    test(`${c.view}: "${c.typed}" and Enter gives the ${c.colour} message`, () =>
      onPage(c.view, async (page) => {
        const box = page.getByRole('textbox', { name: '收入金额：' });
        // A result first: the message must bring the zero texts back.
        await typeAndEnter(box, '9000');
        await typeAndEnter(box, c.typed);
        const message = page.locator(`#${c.view} .message`);
        assert.deepEqual(await calculatorTexts(page, c.view), { message: c.message, lines: ZERO_LINES });
        assert.equal(await message.getAttribute('data-colour'), c.colour);
        assert.deepEqual(await selection(page), {
          id: c.view === 'calc-new' ? 'income-new' : 'income-old',
          selected: c.typed,
        });
      }));
  }

  test('the Calculate button leaves the focus on itself; an invalid amount is selected in the box', () =>
    onPage('calc-new', async (page) => {
      const box = page.getByRole('textbox', { name: '收入金额：' });
      await box.pressSequentially('abc');
      const button = page.getByRole('button', { name: '开始计算' });
      await button.click();
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '开始计算');
      await box.focus();
      assert.deepEqual(await selection(page), { id: 'income-new', selected: 'abc' });
    }));

  test('Reset clears the box and focuses it; only the current page clears its message', async () => {
    for (const [view, keepsMessage] of [['calc-new', false], ['calc-old', true]]) {
      await onPage(view, async (page) => {
        const box = page.getByRole('textbox', { name: '收入金额：' });
        await typeAndEnter(box, 'abc');
        await page.getByRole('button', { name: '重置' }).click();
        assert.equal(await box.inputValue(), '');
        assert.equal((await selection(page)).id, view === 'calc-new' ? 'income-new' : 'income-old');
        const { message, lines } = await calculatorTexts(page, view);
        assert.equal(message, keepsMessage ? '请输入有效的金额' : '');
        assert.deepEqual(lines, ZERO_LINES);
      });
    }
  });

  test('a comma locale reads and writes the comma, and the note under each amount box says so', () =>
    onPage(
      'calc-new',
      async (page) => {
        const box = page.getByRole('textbox', { name: '收入金额：' });
        await typeAndEnter(box, '5000,5');
        const { lines } = await calculatorTexts(page, 'calc-new');
        assert.equal(lines[0], '收入金额：5000,5 元');
        await typeAndEnter(box, '5000.5');
        assert.equal((await calculatorTexts(page, 'calc-new')).message, '请输入有效的金额');
        for (const view of ['calc-new', 'calc-old', 'rmb']) {
          await page.evaluate((v) => (location.hash = v), view);
          const description = await describedBy(page.locator(`#${view} input.amount`));
          assert.match(description, /小数点请用“,”.*5000,5/, view);
          assert.ok(await page.locator(`#${view} .entry .note.separator`).isVisible(), view);
        }
        // The check's figure box takes the same separator, and says so.
        assert.match(await describedBy(page.locator('#check-figure')), /小数点请用“,”/);
        await page.locator('#check-figure').fill('100,5');
        await typeAndEnter(page.locator('#check-text'), '壹佰元伍角');
        assert.equal(await page.locator('#check-verdict').textContent(), '大小写金额一致：100,50 元');
      },
      { locale: 'de-DE' },
    ));

  test('where the separator is ".", no separator note', () =>
    onPage(
      'calc-new',
      async (page) => {
        for (const view of ['calc-new', 'calc-old', 'rmb']) {
          await page.evaluate((v) => (location.hash = v), view);
          assert.doesNotMatch(await describedBy(page.locator(`#${view} input.amount`)), /小数点/, view);
          assert.equal(await page.locator(`#${view} .entry .note.separator`).isVisible(), false, view);
        }
      },
      { locale: 'en-US' },
    ));

  test('each calculator says what the income box takes, in the engine\'s words', () =>
    onPage('calc-new', async (page) => {
      const texts = await engineData(page, 'scheduleTexts');
      for (const [view, schedule] of [['calc-new', 'current'], ['calc-old', 'previous']]) {
        await page.evaluate((v) => (location.hash = v), view);
        const box = page.locator(`#${view} input.amount`);
        assert.ok(texts[schedule].incomeNote.includes('住房公积金'));
        assert.ok((await describedBy(box)).includes(texts[schedule].incomeNote), view);
        assert.ok(await page.locator(`#${view}`).getByText(texts[schedule].incomeNote, { exact: true }).isVisible(), view);
      }
    }));
});

// What a screen reader says of a box besides its name: the texts its
// aria-describedby names, in order.
function describedBy(box) {
  return box.evaluate((element) =>
    element
      .getAttribute('aria-describedby')
      .split(' ')
      .map((id) => document.getElementById(id).textContent)
      .join(' '),
  );
}

describe('on a phone', () => {
  const phone = { viewport: { width: 360, height: 640 } };

  test('the tabs are one row that scrolls sideways, the current one scrolled into it and marked', () =>
    onPage(
      'calc-new',
      async (page) => {
        const links = page.getByRole('navigation').getByRole('link');
        for (const [name, view] of [['人民币大小写', 'rmb'], ['计算器(新版)', 'calc-new'], ['税率表(旧版)', 'rate-old']]) {
          await page.evaluate((v) => (location.hash = v), view);
          await page.locator(`#${view}`).waitFor();
          const tops = await links.evaluateAll((as) => as.map((a) => a.getBoundingClientRect().top));
          assert.equal(new Set(tops).size, 1, `one row: ${tops}`);
          const current = page.getByRole('navigation').getByRole('link', { name, exact: true });
          assert.equal(await current.getAttribute('aria-current'), 'page');
          const [row, tab] = await Promise.all([
            page.locator('nav ul').evaluate((e) => e.getBoundingClientRect().toJSON()),
            current.evaluate((e) => e.getBoundingClientRect().toJSON()),
          ]);
          assert.ok(tab.left >= row.left - 0.5 && tab.right <= row.right + 0.5, `${name} shown in the row`);
        }
      },
      phone,
    ));

  test('after a calculation the six lines are in view and the focus stays in the box', () =>
    onPage(
      'calc-new',
      async (page) => {
        const box = page.getByRole('textbox', { name: '收入金额：' });
        await typeAndEnter(box, '5000');
        const inView = () =>
          page.locator('#calc-new .lines li').evaluateAll((lis) =>
            lis.every((li) => {
              const { top, bottom } = li.getBoundingClientRect();
              return top >= 0 && bottom <= document.documentElement.clientHeight;
            }),
          );
        assert.equal(await inView(), true);
        assert.deepEqual(await selection(page), { id: 'income-new', selected: '5000' });
        // The button does the same, and keeps its focus.
        await page.evaluate(() => window.scrollTo(0, 0));
        await box.fill('8000');
        await page.getByRole('button', { name: '开始计算' }).click();
        assert.equal(await inView(), true);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), '开始计算');
      },
      phone,
    ));

  test('at 320 px the capital text of a 15-digit amount is whole in its box, selectable and copied whole', () =>
    onPage(
      'rmb',
      async (page) => {
        const whole = '壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰元叁角肆分';
        await typeAndEnter(page.getByRole('textbox', { name: '人民币小写金额：' }), '123456789012.34');
        const result = page.getByRole('textbox', { name: '人民币大写金额：' });
        assert.equal(await result.inputValue(), whole);
        const fits = await result.evaluate((box) => ({
          across: box.scrollWidth <= box.clientWidth,
          down: box.scrollHeight <= box.clientHeight,
          onScreen: box.getBoundingClientRect().right <= document.documentElement.clientWidth,
        }));
        assert.deepEqual(fits, { across: true, down: true, onScreen: true });
        await result.focus();
        await page.keyboard.press('Control+A');
        assert.deepEqual(await selection(page), { id: 'big-money', selected: whole });
        await page.getByRole('button', { name: '复制结果' }).click();
        await page.getByRole('status').filter({ hasText: '复制' }).waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), whole);
      },
      { viewport: { width: 320, height: 640 }, permissions: ['clipboard-read', 'clipboard-write'] },
    ));
});

describe('printed', () => {
  // What a printed page holds: the texts that print, and the boxes that do
  // with what they hold.
  async function printed(page) {
    await page.emulateMedia({ media: 'print' });
    return page.evaluate(() => ({
      texts: document.body.innerText.split('\n').map((line) => line.trim()).filter(Boolean),
      boxes: [...document.querySelectorAll('input, textarea, button, a')]
        .filter((e) => e.checkVisibility())
        .map((e) => e.value ?? e.textContent),
    }));
  }

  test('a calculator: its heading, its period, the amount and the six lines only', () =>
    onPage('calc-old', async (page) => {
      const texts = await engineData(page, 'scheduleTexts');
      await typeAndEnter(page.getByRole('textbox', { name: '收入金额：' }), '5000');
      const lines = (await calculatorTexts(page, 'calc-old')).lines;
      assert.deepEqual(await printed(page), {
        texts: ['工资、薪金所得 计算器(旧版)', texts.previous.wagePeriod, '收入金额：', ...lines],
        boxes: ['5000'],
      });
    }));

  test('a calculator\'s message prints with it', () =>
    onPage('calc-new', async (page) => {
      const texts = await engineData(page, 'scheduleTexts');
      await typeAndEnter(page.getByRole('textbox', { name: '收入金额：' }), '3000');
      assert.deepEqual(await printed(page), {
        texts: ['工资、薪金所得 计算器(新版)', texts.current.wagePeriod, '收入金额：', '收入金额小于等于3500元，不必纳税!', ...ZERO_LINES],
        boxes: ['3000'],
      });
    }));

  test('the converter: its heading, the amount and the capital text only', () =>
    onPage('rmb', async (page) => {
      await typeAndEnter(page.getByRole('textbox', { name: '人民币小写金额：' }), '105.30');
      assert.deepEqual(await printed(page), {
        texts: ['人民币大小写转换', '人民币小写金额：', '人民币大写金额：'],
        boxes: ['105.30', '壹佰零伍元叁角'],
      });
    }));

  test('a check prints with its boxes, its verdict and its findings', () =>
    onPage('rmb', async (page) => {
      await page.getByRole('textbox', { name: '小写金额：', exact: true }).fill('100');
      await typeAndEnter(page.getByRole('textbox', { name: '大写金额：', exact: true }), '人民币壹佰元整');
      assert.deepEqual(await printed(page), {
        texts: ['人民币大小写转换', '人民币小写金额：', '人民币大写金额：', '大小写金额核对', '小写金额：', '大写金额：',
          '大小写金额一致：100.00 元', '大写金额的写法：', '第 1 字：金额前写有“人民币”。'],
        boxes: ['', '', '100', '人民币壹佰元整'],
      });
    }));
});

describe('capital converter', () => {
  const box = (page) => page.getByRole('textbox', { name: '人民币小写金额：' });
  const result = (page) => page.getByRole('textbox', { name: '人民币大写金额：' });
  const message = (page) => page.locator('#money-message');

  test('105.30 and Enter: the capital text, no message, the amount focused and selected', () =>
    onPage('rmb', async (page) => {
      await typeAndEnter(box(page), '105.30');
      assert.equal(await result(page).inputValue(), '壹佰零伍元叁角');
      assert.equal(await message(page).textContent(), '');
      assert.deepEqual(await selection(page), { id: 'money', selected: '105.30' });
    }));

  test('examples, each after a result: the result stays where the amount fails', () =>
    onPage('rmb', async (page) => {
      const cases = [
        { typed: '0.125', result: '壹角贰分', message: '' },
        { typed: '1e5', result: '壹拾万元整', message: '' },
        { typed: 'abc', result: '壹拾万元整', message: '请检查输入的小写金额是否有效。' },
        { typed: '', result: '壹拾万元整', message: '请检查输入的小写金额是否有效。' },
        { typed: '1e500', result: '壹拾万元整', message: '请检查输入的小写金额是否有效。' },
        { typed: '0', result: '', message: '' },
      ];
      for (const c of cases) {
        await typeAndEnter(box(page), c.typed);
        assert.deepEqual(
          { typed: c.typed, result: await result(page).inputValue(), message: await message(page).textContent() },
          c,
        );
      }
    }));

  test('-5 shows the general error; the result stays and the message line is empty', () =>
    onPage('rmb', async (page) => {
      await typeAndEnter(box(page), '105.30');
      await typeAndEnter(box(page), '-5');
      const dialog = page.getByRole('alertdialog', { name: 'Feniko' });
      await dialog.waitFor();
      assert.equal(await dialog.locator('#failure-text').textContent(), "'-' is not a valid integer value.");
      assert.equal(await result(page).inputValue(), '壹佰零伍元叁角');
      assert.equal(await message(page).textContent(), '');
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'hidden' });
    }));

  test('Copy puts the result box text on the clipboard, hand edits included, and confirms in a status line', () =>
    onPage(
      'rmb',
      async (page) => {
        const confirmation = page.getByRole('status').filter({ hasText: '大写数字金额已经成功复制到剪贴板上了。' });
        await typeAndEnter(box(page), '105.30');
        await result(page).press('End');
        // Enter adds no line break to the capital text.
        await result(page).pressSequentially('整');
        await result(page).press('Enter');
        await page.getByRole('button', { name: '复制结果' }).click();
        await confirmation.waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '壹佰零伍元叁角整');
        // No box to dismiss: the focus stays on the button.
        assert.equal(await page.locator('dialog[open]').count(), 0);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), '复制结果');
        // The next conversion takes the confirmation away.
        await typeAndEnter(box(page), '5');
        await confirmation.waitFor({ state: 'detached' });
        assert.equal(await page.locator('#copy-status').textContent(), '');
      },
      { permissions: ['clipboard-read', 'clipboard-write'] },
    ));

  test('a copy that fails says why in the error box', () =>
    onPage('rmb', async (page) => {
      // As a browser that refuses the clipboard to this page.
      await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new Error('Write permission denied.'));
      });
      await typeAndEnter(box(page), '105.30');
      await page.getByRole('button', { name: '复制结果' }).click();
      const dialog = page.getByRole('alertdialog', { name: 'Feniko' });
      await dialog.waitFor();
      assert.equal(await dialog.locator('#failure-text').textContent(), 'Write permission denied.');
      assert.equal(await page.locator('#copy-status').textContent(), '');
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'hidden' });
    }));

  test('Clear empties everything and focuses the amount box', () =>
    onPage('rmb', async (page) => {
      await typeAndEnter(box(page), '105.30');
      await typeAndEnter(box(page), 'abc');
      await page.getByRole('button', { name: '清空重来' }).click();
      assert.deepEqual(
        [await box(page).inputValue(), await result(page).inputValue(), await message(page).textContent()],
        ['', '', ''],
      );
      assert.equal((await selection(page)).id, 'money');
    }));
});

describe('capital check', () => {
  const figure = (page) => page.getByRole('textbox', { name: '小写金额：', exact: true });
  const text = (page) => page.getByRole('textbox', { name: '大写金额：', exact: true });
  const answer = async (page) => ({
    kind: await page.locator('#check-verdict').getAttribute('data-kind'),
    verdict: await page.locator('#check-verdict').textContent(),
    findings: await page.locator('#check-findings li:visible').allTextContents(),
  });

  test('same, different, refused and an unusable figure: the engine\'s verdict and each finding, in a status', () =>
    onPage('rmb', async (page) => {
      const cases = [
        ['1680.32', '人民币壹仟陆佰捌拾元零叁角贰分', {
          kind: 'same', verdict: '大小写金额一致：1680.32 元',
          findings: ['第 1 字：金额前写有“人民币”。', '第 11 字：此处的“零”可写可不写（其前的万位、元位等是零，其后的千位、角位不是零）。'],
        }],
        ['1680.32', '壹仟陆佰捌拾元贰角叁分', {
          kind: 'different', verdict: '大小写金额不符：小写 1680.32 元（壹仟陆佰捌拾元叁角贰分），大写 1680.23 元（壹仟陆佰捌拾元贰角叁分）',
          findings: [],
        }],
        ['100', '壹佰元', { kind: 'textRefused', verdict: '第 4 字：到“元”为止的金额后须写“整”。', findings: [] }],
        ['abc', '人民币壹佰元整', { kind: 'figureUnusable', verdict: '请检查输入的小写金额是否有效。', findings: [] }],
        ['100', '壹佰元正', { kind: 'same', verdict: '大小写金额一致：100.00 元', findings: ['第 4 字：以“正”代“整”。'] }],
      ];
      for (const [typedFigure, typedText, expected] of cases) {
        await figure(page).fill(typedFigure);
        await typeAndEnter(text(page), typedText);
        assert.deepEqual(await answer(page), expected, typedText);
        // Read out by screen readers: the region is a status, and the text's box is described by it.
        assert.equal(await page.getByRole('status').filter({ hasText: expected.verdict }).count(), 1);
        assert.match(await describedBy(text(page)), new RegExp(expected.verdict.replace(/[()（）]/g, '.')));
        assert.equal(await page.evaluate(() => document.activeElement.id), 'check-text');
      }
    }));

  test('Enter in the figure box and the Check button check too; the converter above is left alone', () =>
    onPage('rmb', async (page) => {
      await typeAndEnter(page.getByRole('textbox', { name: '人民币小写金额：' }), '105.30');
      await text(page).fill('壹佰零伍元叁角');
      await typeAndEnter(figure(page), '105.3');
      assert.equal((await answer(page)).kind, 'same');
      await figure(page).fill('105.31');
      await page.getByRole('button', { name: '开始核对' }).click();
      assert.equal((await answer(page)).kind, 'different');
      assert.equal(await page.getByRole('textbox', { name: '人民币大写金额：' }).inputValue(), '壹佰零伍元叁角');
      assert.equal(await page.locator('#money-message').textContent(), '');
    }));

  test('by keys alone: Tab from the converter to the figure, the text and the button; Enter checks', () =>
    onPage('rmb', async (page) => {
      await page.getByRole('button', { name: '复制结果' }).focus();
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'check-figure');
      await page.keyboard.type('6007.14');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'check-text');
      await page.keyboard.type('陆仟柒元壹角肆分');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      assert.deepEqual(await answer(page), { kind: 'textRefused', verdict: '第 3 字：此处须写“零”。', findings: [] });
    }));
});

describe('rate tables', () => {
  const tables = {
    'rate-new': {
      title: '9月 1 日起调整后的个税 7 级超额累进税率一览表',
      rows: [
        ['全月应纳税额不超过 1500 元', '3%', '0'],
        ['全月应纳税额超过 1500 元至 4500 元', '10%', '105'],
        ['全月应纳税额超过 4500 元至 9000 元', '20%', '555'],
        ['全月应纳税额超过 9000 元至 35000 元', '25%', '1005'],
        ['全月应纳税额超过 35000 元至 55000 元', '30%', '2755'],
        ['全月应纳税额超过 55000 元至 80000 元', '35%', '5505'],
        ['全月应纳税额超过 80000 元', '45%', '13505'],
      ],
    },
    'rate-old': {
      title: '现行个税 9 级超额累进税率一览表',
      rows: [
        ['全月应纳税额不超过 500 元', '5%', '0'],
        ['全月应纳税额超过 500 元至 2000 元', '10%', '25'],
        ['全月应纳税额超过 2000 元至 5000 元', '15%', '125'],
        ['全月应纳税额超过 5000 元至 20000 元', '20%', '375'],
        ['全月应纳税额超过 20000 元至 40000 元', '25%', '1375'],
        ['全月应纳税额超过 40000 元至 60000 元', '30%', '3375'],
        ['全月应纳税额超过 60000 元至 80000 元', '35%', '6375'],
        ['全月应纳税额超过 80000 元至 100000 元', '40%', '10375'],
        ['全月应纳税额超过 100000 元', '45%', '15375'],
      ],
    },
  };
  for (const [view, expected] of Object.entries(tables)) {
    test(`${view}: a real table, reached from its calculator and leading back to it`, () =>
      onPage(view.replace('rate', 'calc'), async (page) => {
        await page.getByRole('link', { name: '查看税率表' }).click();
        const table = page.getByRole('table', { name: expected.title });
        await table.waitFor();
        assert.deepEqual(await table.getByRole('columnheader').allTextContents(), [
          '全月应纳税所得额',
          '税　率(%)',
          '速算扣除数(元)',
        ]);
        const rows = await table.locator('tbody tr').evaluateAll((trs) =>
          trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)),
        );
        assert.deepEqual(rows, expected.rows);
        await page.getByRole('link', { name: view === 'rate-new' ? '计算器(新版)' : '计算器(旧版)' }).last().click();
        await page.waitForFunction(() => document.activeElement?.classList.contains('amount'));
        assert.equal(page.url().split('#')[1], view.replace('rate', 'calc'));
      }));
  }

  test('the statement of what the page computes and each view\'s period are the engine\'s', () =>
    onPage('', async (page) => {
      const schedules = await engineSchedules(page);
      const texts = await engineData(page, 'scheduleTexts');
      const scope = await page.locator('#scope li').allTextContents();
      assert.deepEqual(
        scope,
        ['previous', 'current'].map(
          (schedule) =>
            `${schedule === 'current' ? '新版' : '旧版'}（起征额 ${schedules[schedule].threshold} 元，` +
            `${schedules[schedule].levels.length} 级）：${texts[schedule].wagePeriod}`,
        ),
      );
      const periods = await page.locator('.view[data-schedule]').evaluateAll((views) =>
        views.map((view) => [view.dataset.schedule, view.querySelector('.period').textContent]),
      );
      assert.equal(periods.length, 4);
      for (const [schedule, period] of periods) assert.equal(period, texts[schedule].wagePeriod, schedule);
    }));
});

describe('keyboard alone', () => {
  test('Tab reaches every link, box and button of each view, and Enter operates them', () =>
    onPage('calc-new', async (page) => {
      for (const view of ['calc-new', 'rate-new', 'calc-old', 'rate-old', 'rmb']) {
        await page.evaluate((v) => (location.hash = v), view);
        await page.locator(`#${view}`).waitFor();
        await page.evaluate(() => document.activeElement?.blur());
        // Each control is known by itself, not by a text that another
        // control may share (a back link and a tab have the same name).
        const count = await page.evaluate(() => {
          window.controlsToReach = [...document.querySelectorAll('a, button, input, textarea')].filter((e) =>
            e.checkVisibility(),
          );
          window.controlsReached = new Set();
          return window.controlsToReach.length;
        });
        for (let i = 0; i < count + 2; ++i) {
          await page.keyboard.press('Tab');
          await page.evaluate(() => window.controlsReached.add(document.activeElement));
        }
        const missed = await page.evaluate(() =>
          window.controlsToReach.filter((e) => !window.controlsReached.has(e)).map((e) => e.outerHTML),
        );
        assert.deepEqual(missed, [], `${view}: not reached by Tab`);
      }
      // Operate the converter by keys: the Convert button by Space, the
      // nav link by Enter.
      await page.getByRole('textbox', { name: '人民币小写金额：' }).fill('105.30');
      await page.getByRole('button', { name: '开始转换' }).focus();
      await page.keyboard.press('Space');
      assert.equal(await page.getByRole('textbox', { name: '人民币大写金额：' }).inputValue(), '壹佰零伍元叁角');
      await page.getByRole('link', { name: '计算器(新版)' }).focus();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.id === 'income-new');
    }));
});

describe('content policy', () => {
  test('an inline script or style is refused and reported', async () => {
    const { context, page, watcher } = await openPage(served.browser, served.address);
    try {
      await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.injected = true';
        const style = document.createElement('style');
        style.textContent = 'body { display: none }';
        document.head.append(script, style);
      });
      // The reports arrive on their own time: wait for both of them.
      const reported = () => watcher.problems.filter((problem) => problem.includes('CSP violation')).sort();
      while (reported().length < 2) await page.waitForEvent('console', { timeout: 5000 });
      assert.deepEqual(reported(), [
        'console error: CSP violation: script-src-elem inline',
        'console error: CSP violation: style-src-elem inline',
      ]);
      assert.equal(await page.evaluate(() => window.injected), undefined);
      assert.ok(await page.locator('main').isVisible());
    } finally {
      await context.close();
    }
  });
});

describe('without WebAssembly', () => {
  // As in a browser that has it switched off (a locked-down mode, a policy):
  // no WebAssembly object at all.
  test('a clear message instead of a blank page', async () => {
    const context = await served.browser.newContext();
    try {
      await context.addInitScript(() => delete globalThis.WebAssembly);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(served.address);
      const notice = page.getByRole('alert');
      await notice.waitFor();
      assert.match(await notice.textContent(), /WebAssembly/);
      assert.equal(await page.locator('main').isVisible(), false);
      assert.ok(await page.locator('#scope').isVisible());
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
