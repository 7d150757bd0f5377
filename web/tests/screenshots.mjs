// The page's pictures for docs/: at a phone's width, the converter with a
// 15-digit amount and a calculator after a calculation (as the screen shows
// them after Enter), and a calculator as printed (Chromium's PDF, turned into
// a PNG by pdftoppm). Run: node web/tests/screenshots.mjs DIR

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, startServer } from './lib.mjs';

const out = resolve(process.argv[2] ?? 'docs');
const phone = { viewport: { width: 360, height: 640 }, locale: 'zh-CN', colorScheme: 'light' };

async function enter(page, view, amount) {
  await page.goto(`${address}#${view}`);
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  const box = page.locator(`#${view} input.amount`);
  await box.pressSequentially(amount);
  await box.press('Enter');
}

const { server, address } = await startServer();
const browser = await launchChromium();
const scratch = mkdtempSync(join(tmpdir(), 'feniko-screenshots-'));
try {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await enter(page, 'rmb', '123456789012.34');
  await page.screenshot({ path: join(out, 'web-phone-rmb.png') });
  await enter(page, 'calc-new', '12345.67');
  await page.screenshot({ path: join(out, 'web-phone-calc-new.png') });

  const pdf = join(scratch, 'printed.pdf');
  // The margins of a browser's print dialog.
  await page.pdf({ path: pdf, format: 'A4', margin: { top: '1cm', right: '1cm', bottom: '1cm', left: '1cm' } });
  const png = spawnSync('pdftoppm', ['-png', '-r', '72', '-f', '1', '-l', '1', '-singlefile', pdf, join(out, 'web-printed-calc-new')]);
  if (png.status !== 0) throw new Error(`pdftoppm: ${png.stderr}`);
  await context.close();
  console.log(`pictures in ${out}: web-phone-rmb.png, web-phone-calc-new.png, web-printed-calc-new.png`);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
