// The site offline: after one visit it loads, computes and starts again without the network; a
// new version of the site is kept whole beside the old one until no page of the old one is
// open, then replaces it whole. Its worker answers only for the site's own files and page: any
// other address is the site's page of a missing address, styled, online and offline; and a
// load fetches each file once.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, describe, it} from 'node:test';

import {fields, kDesktop, kSiteDir, openCalculator, withSite} from './lib/harness.mjs';

async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function compute(page) {
  const f = fields(page);
  await f.numerator.fill('1');
  await f.denominator.fill('319');
  await f.repetitions.fill('319');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
}

// Waits until `predicate`, run in the page, resolves to true (within ten seconds).
async function until(page, predicate) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    if (await page.evaluate(predicate)) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`never true in the page: ${predicate}`);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
const siteMark = (page) => page.evaluate(
    () => document.querySelector('meta[name="varnodel-site-mark"]')?.content || '');

// A copy of the site as its next version: another version in the worker, a mark in the page.
function nextVersion(scratch) {
  const next = path.join(scratch, 'next');
  cpSync(kSiteDir, next, {recursive: true});
  const worker = path.join(next, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const kVersion = '([^']*)'/,
                                                             "const kVersion = '$1-next'"));
  const index = path.join(next, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace(
      '<meta charset="utf-8">', '<meta charset="utf-8">\n<meta name="varnodel-site-mark" ' +
      'content="next">'));
  return next;
}

// Opens `address` and checks that it is the page of a missing address: status 404, styled, its
// link to the site's root, and no console message but the browser's note of the status itself.
async function assertNotFound(session, address) {
  const {page, problems} = session;
  const seen = [];
  const note = (message) => seen.push({text: message.text(), url: message.location().url});
  page.on('console', note);
  const before = problems.length;
  const response = await page.goto(address);
  await page.waitForLoadState('load');
  page.off('console', note);
  assert.equal(response.status(), 404, address);
  assert.equal(await page.locator('h1').textContent(), 'ページが見つかりません');
  assert.equal(await page.locator('body').evaluate((e) => getComputedStyle(e).backgroundColor),
               'rgb(58, 110, 165)', 'styled as the site');
  assert.equal(await page.locator('#vn-home').evaluate((e) => e.href), session.url);
  assert.deepEqual(seen.filter((m) => m.url !== address), [], `only the status of ${address}`);
  assert.ok(seen.every((m) => /status of 404/.test(m.text)), JSON.stringify(seen));
  problems.splice(before);
}

describe('the site offline', () => {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnodel-offline-'));
  after(() => rmSync(scratch, {recursive: true, force: true}));

  it('loads, computes and starts again offline after one visit', () => withSite(kDesktop,
                                                                                 async (session) => {
    const {context, page} = session;
    const preloads = () => page.evaluate(() => [...document.querySelectorAll('link[rel="preload"]')]
        .map((link) => new URL(link.href).pathname.split('/').pop()).sort());
    await openCalculator(page, session.url);
    assert.deepEqual(await preloads(), ['start.js', 'varnodel.js', 'varnodel.wasm',
                                        'varnodel_web.js'], 'the page from the network');
    await controlled(page);
    await context.setOffline(true);
    await page.reload();
    await openCalculator(page, session.url);
    assert.deepEqual(await preloads(), ['varnodel.wasm'], 'the page kept offline');
    await compute(page);
    await page.keyboard.press('Escape');
    await page.locator('#vn-ended').waitFor();
    await page.keyboard.press('Enter');
    await page.locator('.vn-window').waitFor();
    await compute(page);
    await context.setOffline(false);
  }));

  it('replaces a cached version whole once no page of it is open', () => withSite(kDesktop,
                                                                                  async (session) => {
    const {context, site} = session;
    let page = session.page;
    await openCalculator(page, session.url);
    await controlled(page);
    const [first] = await cacheNames(page);
    assert.match(first, /^varnodel-/);

    site.setRoot(nextVersion(scratch));
    await page.reload();
    await until(page, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration?.waiting?.state === 'installed';
    });
    assert.equal(await siteMark(page), '', 'the open page stays on its version');
    assert.deepEqual((await cacheNames(page)).sort(), [first, `${first}-next`].sort(),
                     'the new version is kept beside the old one');
    await compute(page);

    // With no page of the old version open, the new one takes over and deletes the old cache:
    // its worker tells (a worker is no page).
    await page.close();
    let names = [];
    for (let attempt = 0; attempt < 200 && names.length !== 1; ++attempt) {
      for (const worker of context.serviceWorkers()) {
        names = await worker.evaluate(() => caches.keys()).catch(() => []);
        if (names.length === 1) break;
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.deepEqual(names, [`${first}-next`], 'the old version is gone whole');
    page = await context.newPage();
    await page.goto(session.url);
    assert.equal(await siteMark(page), 'next', 'the next page opens the new version');
    await openCalculator(page, session.url);
    await context.setOffline(true);
    await page.reload();
    await openCalculator(page, session.url);
    assert.equal(await siteMark(page), 'next');
    await compute(page);
    await context.setOffline(false);
  }));

  it('answers only its own pages: any other address is a styled 404, offline too', () =>
    withSite(kDesktop, async (session) => {
      const {context, page} = session;
      await openCalculator(page, session.url);
      await controlled(page);
      for (const address of ['nope/', 'nope/deeper/page.html', 'index.html/x']) {
        await assertNotFound(session, session.url + address);
      }
      await context.setOffline(true);
      for (const address of ['nope/', 'a/b/c']) await assertNotFound(session, session.url + address);
      await openCalculator(page, `${session.url}index.html`);
      await compute(page);
      await context.setOffline(false);
    }));

  it('fetches each file once per load, first and from the worker', () => withSite(kDesktop,
                                                                                  async (session) => {
    const {context, page} = session;
    // The page's own requests (the worker's filling of its cache is its own).
    const fetched = new Map();
    const count = (request) => {
      if (request.serviceWorker()) return;
      const name = request.url().slice(session.url.length) || './';
      fetched.set(name, (fetched.get(name) || 0) + 1);
    };
    context.on('request', count);
    await openCalculator(page, session.url);
    await controlled(page);
    const once = (when) => {
      const twice = [...fetched].filter(([, times]) => times > 1);
      assert.deepEqual(twice, [], `${when}: ${JSON.stringify([...fetched])}`);
    };
    once('first load');
    fetched.clear();
    await openCalculator(page, session.url);
    await page.waitForLoadState('networkidle');
    once('from the worker');
    assert.ok(fetched.has('icons/128-32.png') || fetched.has('icons/128-64.png'), 'counted');
    context.off('request', count);
  }));
});
