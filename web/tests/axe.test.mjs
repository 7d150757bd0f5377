// axe-core with its default rules (WCAG 2 A and AA, best practices) on every
// view, with and without results and messages on screen, in the light and
// dark schemes, at a phone's and a desktop's width. With
// FENIKO_WEB_SCREENSHOTS=DIR it also saves the screenshots of the README.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { openPage, servePageToChromium } from './lib.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SCREENSHOTS = process.env.FENIKO_WEB_SCREENSHOTS;

// Each view, and what is typed there before the check.
const VIEWS = [
  { view: 'calc-new', typed: '5000', name: 'calc-new with a result' },
  { view: 'calc-new', typed: '3500', name: 'calc-new with the tax-free notice' },
  { view: 'calc-old', typed: 'abc', name: 'calc-old with the red message' },
  { view: 'rate-new', name: 'rate-new' },
  { view: 'rate-old', name: 'rate-old' },
  { view: 'rmb', typed: '105.30', name: 'rmb with a result' },
  { view: 'rmb', typed: '123456789012.34', copy: true, name: 'rmb with a 15-digit amount, copied' },
  { view: 'rmb', typed: 'abc', name: 'rmb with its message' },
  { view: 'rmb', typed: '-5', name: 'rmb with the error box' },
  { view: 'rmb', checked: ['1680.32', '人民币壹仟陆佰捌拾元零叁角贰分'], name: 'rmb, a check: the same, with findings' },
  { view: 'rmb', checked: ['1680.32', '壹仟陆佰捌拾元贰角叁分'], name: 'rmb, a check: different' },
  { view: 'rmb', checked: ['100', '壹佰元'], name: 'rmb, a check: the text refused' },
  { view: 'rmb', checked: ['abc', '壹佰元整'], name: 'rmb, a check: the figure unusable' },
];
const SCHEMES = ['light', 'dark'];
const WIDTHS = [360, 1280];
// A locale that writes "." and one whose comma brings the boxes' separator
// notes; amounts are typed with the locale's separator.
const LOCALES = { 'zh-CN': '.', 'de-DE': ',' };

const served = servePageToChromium();

const RUNS = SCHEMES.flatMap((colorScheme) =>
  WIDTHS.flatMap((width) => Object.entries(LOCALES).map(([locale, separator]) => ({ colorScheme, width, locale, separator }))),
);

for (const { colorScheme, width, locale, separator } of RUNS) {
  test(`axe: no violations, ${colorScheme} scheme, ${width} px, ${locale}`, async () => {
    const { context, page, watcher } = await openPage(served.browser, served.address, {
      colorScheme,
      locale,
      permissions: ['clipboard-read', 'clipboard-write'],
      viewport: { width, height: width < 600 ? 740 : 800 },
    });
    try {
      // Evaluated by the test driver, not through a <script>, which the
      // page's policy would refuse.
      await page.evaluate(AXE);
      const failures = [];
      for (const { view, typed, copy, checked, name } of VIEWS) {
        await page.evaluate((v) => (location.hash = v), view);
        await page.locator(`#${view}`).waitFor();
        if (typed !== undefined) {
          const box = page.locator(`#${view} input.amount`);
          await box.fill(typed.replace('.', separator));
          await box.press('Enter');
        }
        if (checked !== undefined) {
          await page.locator('#check-figure').fill(checked[0].replace('.', separator));
          await page.locator('#check-text').fill(checked[1]);
          await page.locator('#check-text').press('Enter');
          await page.locator('#check-verdict:not(:empty)').waitFor();
        }
        if (copy) {
          await page.getByRole('button', { name: '复制结果' }).click();
          await page.getByRole('status').filter({ hasText: '复制' }).waitFor();
        }
        const results = await page.evaluate(() => axe.run(document));
        const violations = results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
        console.log(`axe ${colorScheme} ${width}px ${locale} ${name}: ${violations.length} violations, ${results.passes.length} rules passed`);
        if (violations.length) failures.push(`${name}: ${violations.join('; ')}`);
        if (SCREENSHOTS && typed === '5000' && separator === '.') {
          await page.screenshot({ path: join(SCREENSHOTS, `web-${view}-${colorScheme}-${width}.png`), fullPage: width < 600 });
        }
        await page.evaluate(() => document.querySelector('dialog[open]')?.close());
      }
      assert.deepEqual(failures, []);
      watcher.check();
    } finally {
      await context.close();
    }
  });
}
