// After the first visit the page keeps working with the server gone: a fresh
// load of the page, its engine and its styles comes from what the service
// worker stored.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { calculatorTexts, launchChromium, openPage, startServer } from './lib.mjs';

test('the page loads and calculates with the server stopped', async () => {
  const { server, address } = await startServer();
  const browser = await launchChromium();
  try {
    const { context, page, watcher } = await openPage(browser, address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The kept-alive connections first: close() waits for every one of them.
    const closed = new Promise((done) => server.close(done));
    server.closeAllConnections();
    await closed;

    // The server no longer answers: the reload is served by the worker.
    const reload = await page.reload();
    assert.equal(reload.fromServiceWorker(), true);
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
    const box = page.getByRole('textbox', { name: '收入金额：' });
    await box.pressSequentially('5000');
    await box.press('Enter');
    assert.equal((await calculatorTexts(page, 'calc-new')).lines[5], '税后收入：4955 元');
    const styled = await page.locator('nav a[aria-current="page"]').evaluate((a) => getComputedStyle(a).fontWeight);
    assert.equal(styled, '700');
    watcher.check();
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});
