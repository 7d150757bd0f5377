// What the page's tests and its benchmark share: the built page and Debian's
// Chromium, started headless by playwright-core with a fresh profile, never a
// browser of the tool's own.

import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const SITE = process.env.FENIKO_WEB_SITE ?? new URL('../../build/web/site', import.meta.url).pathname;

const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Playwright gives each launch a fresh, empty profile folder of its own and
// removes it on close; it also adds --headless.
export function launchChromium(extraFlags = []) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...CHROMIUM_FLAGS, ...extraFlags],
  });
}

// The built page served on 127.0.0.1: { server, address }.
export function startServer() {
  return serve(SITE);
}
