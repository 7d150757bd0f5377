// Shared by the page's browser tests: Debian's Chromium driven headless by
// playwright-core, the built page served on 127.0.0.1, and a watch on every
// page for what must never happen (a console error or warning, an uncaught
// exception, a Content-Security-Policy violation, a request that leaves the
// page's origin).

import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { launchChromium, startServer } from '../tools/browser.mjs';

export { launchChromium, SITE, startServer } from '../tools/browser.mjs';

// For a test file: the page served and Chromium started before its tests,
// both ended after them. The object's browser and address are set once the
// tests run.
export function servePageToChromium() {
  const served = {};
  let server;
  before(async () => {
    ({ server, address: served.address } = await startServer());
    served.browser = await launchChromium();
  });
  after(async () => {
    await served.browser?.close();
    server?.close();
  });
  return served;
}

// Records what must not happen on the pages of `context`; check() fails the
// test with all of it.
export function watch(context, origin) {
  const problems = [];
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:')) {
      problems.push(`request outside the origin: ${url}`);
    }
  });
  const watchPage = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  };
  context.pages().forEach(watchPage);
  context.on('page', watchPage);
  context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  return {
    problems,
    check() {
      assert.deepEqual(problems, [], problems.join('\n'));
    },
  };
}

// A new context and page on the served page, watched; `view` is a fragment
// such as 'rmb'. Waits until the engine is loaded.
export async function openPage(browser, address, { view = '', ...options } = {}) {
  const context = await browser.newContext(options);
  const watcher = watch(context, address.replace(/\/$/, ''));
  const page = await context.newPage();
  await page.goto(address + (view ? `#${view}` : ''));
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached', timeout: 10000 });
  return { context, page, watcher };
}

// The texts that a calculator view shows: its message and its six lines.
export async function calculatorTexts(page, view) {
  const section = page.locator(`#${view}`);
  return {
    message: await section.locator('.message').textContent(),
    lines: await section.locator('.lines li').allTextContents(),
  };
}

// One of the engine's own data (`schedules`, `scheduleTexts`, `labels`), from
// an engine loaded in the page beside the page's own.
export function engineData(page, name) {
  return page.evaluate(async (name) => {
    const { loadFeniko } = await import('./engine/feniko.mjs');
    return (await loadFeniko())[name];
  }, name);
}

export function engineSchedules(page) {
  return engineData(page, 'schedules');
}
