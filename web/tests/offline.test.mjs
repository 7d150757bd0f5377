// After the first visit the page keeps working with the server gone: a fresh
// load of the page, its engine and its styles comes from what the service
// worker stored; and a new build replaces what it stored.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { serve } from '../tools/serve.mjs';
import { calculatorTexts, launchChromium, openPage, SITE, startServer } from './lib.mjs';

const LIST_FILES = new URL('../tools/list-files.mjs', import.meta.url).pathname;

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

// A new build reaches a visitor whose pages the old worker serves: the list
// of files names a new build, its worker stores the new files and the old
// store goes.
test('a new build replaces the stored one', async () => {
  const site = mkdtempSync(join(tmpdir(), 'feniko-site-'));
  cpSync(SITE, site, { recursive: true });
  const { server, address } = await serve(site);
  const browser = await launchChromium();
  try {
    const { context, page, watcher } = await openPage(browser, address);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const stores = () => page.evaluate(() => caches.keys());
    const [before] = await stores();

    appendFileSync(join(site, 'style.css'), '\n.new-build {}\n');
    const listed = spawnSync(process.execPath, [LIST_FILES, site], { encoding: 'utf8' });
    assert.equal(listed.status, 0, listed.stderr);
    writeFileSync(join(site, 'files.json'), listed.stdout);
    const { build } = JSON.parse(listed.stdout);

    await page.reload();
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
    await page.waitForFunction(
      (build) => navigator.serviceWorker.controller?.scriptURL.endsWith(`sw.js?build=${build}`),
      build,
    );
    // The old store goes once the new worker is active.
    for (let i = 0; i < 200 && (await stores()).includes(before); i++) await page.waitForTimeout(50);
    assert.deepEqual(await stores(), [`feniko-${build}`]);
    const stored = await page.evaluate(async () => (await (await caches.match('style.css')).text()).includes('.new-build'));
    assert.equal(stored, true);
    watcher.check();
    await context.close();
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
    rmSync(site, { recursive: true, force: true });
  }
});
