// What every browser test shares: the site served on localhost, Debian's chromium driven
// headless by Playwright in a profile and HOME of its own (a persistent profile, so that the
// browser answers as an installed one would), and the checks that hold in every case: no
// request to another origin and no error in the console.
import assert from 'node:assert/strict';
import {mkdtempSync, mkdirSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {chromium} from 'playwright-core';

import {serveSite} from './server.mjs';

export const kSiteDir = process.env.VARNODEL_SITE_DIR;
export const kOutDir = process.env.VARNODEL_WEB_OUT || os.tmpdir();
const kChromium = process.env.VARNODEL_CHROMIUM || '/usr/bin/chromium';

// The desktop's window and a phone's: 360 x 640 CSS px, touch.
export const kDesktop = {viewport: {width: 800, height: 600}};
export const kPhone = {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true,
  deviceScaleFactor: 2};

// Opens a browser session on the site. `options` are Playwright's context options. Returns
// {context, page, url, site, problems, close}; close() checks that no request left the site's
// origin and that the console showed no error, then ends the session and removes its folders.
export async function openSite(options = kDesktop, siteDir = kSiteDir) {
  assert.ok(siteDir, 'VARNODEL_SITE_DIR names the built site');
  const site = await serveSite(siteDir);
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnodel-web-'));
  const home = path.join(scratch, 'home');
  mkdirSync(home);
  const context = await chromium.launchPersistentContext(path.join(scratch, 'profile'), {
    executablePath: kChromium,
    headless: true,
    locale: 'ja-JP',
    env: {HOME: home, XDG_RUNTIME_DIR: scratch, DBUS_SESSION_BUS_ADDRESS: 'disabled:',
      PATH: process.env.PATH, LANG: 'ja_JP.UTF-8'},
    args: ['--no-first-run', '--no-default-browser-check', '--disable-breakpad'],
    ...options,
  });
  const origin = new URL(site.url).origin;
  const problems = [];
  const watch = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  };
  context.on('page', watch);
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin) problems.push(`request to another origin: ${request.url()}`);
  });
  const page = context.pages()[0] || await context.newPage();
  watch(page);
  let closed = false;
  const close = async () => {
    if (closed) return;
    closed = true;
    await context.close();
    site.server.closeAllConnections();
    site.server.close();
    rmSync(scratch, {recursive: true, force: true});
    assert.deepEqual(problems, [], 'no request to another origin, no console error');
  };
  return {context, page, url: site.url, site, problems, close};
}

// Runs `body` with a session opened as openSite opens it, and closes the session however
// `body` ends.
export async function withSite(options, body) {
  const session = await openSite(options);
  try {
    await body(session);
  } catch (error) {
    await session.close().catch(() => {});
    throw error;
  }
  await session.close();
}

// Loads the calculator and waits for its window, run by the program (the page's first frame
// taken over), and its first focus.
export async function openCalculator(page, url) {
  await page.goto(url);
  await page.locator('.vn-window[role="dialog"]').waitFor();
  await page.waitForFunction(() => document.getElementById('vn-first-frame') === null &&
                                   document.activeElement?.closest('.vn-button'));
}

export function screenshotPath(name) {
  mkdirSync(kOutDir, {recursive: true});
  return path.join(kOutDir, name);
}

// The calculator's four fields by their accessible names.
export function fields(page) {
  return {
    numerator: page.getByRole('textbox', {name: '分子'}),
    denominator: page.getByRole('textbox', {name: '分母'}),
    repetitions: page.getByRole('textbox', {name: '繰返し回数'}),
    percent: page.getByRole('textbox', {name: '当選確率'}),
  };
}

// Fills the named fields of the calculator with the given texts, in order.
export async function typeRequest(page, texts) {
  const f = fields(page);
  for (const [name, text] of Object.entries(texts)) await f[name].fill(text);
}

// The texts of the calculator's four fields.
export async function values(page) {
  const f = fields(page);
  return {numerator: await f.numerator.inputValue(), denominator: await f.denominator.inputValue(),
    repetitions: await f.repetitions.inputValue(), percent: await f.percent.inputValue()};
}
