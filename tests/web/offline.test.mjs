// The site offline: after one visit it loads, computes and starts again without the network; a
// new version of the site is kept whole beside the old one until no page of the old one is
// open, then replaces it whole.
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

describe('the site offline', () => {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnodel-offline-'));
  after(() => rmSync(scratch, {recursive: true, force: true}));

  it('loads, computes and starts again offline after one visit', () => withSite(kDesktop,
                                                                                 async (session) => {
    const {context, page} = session;
    await openCalculator(page, session.url);
    await controlled(page);
    await context.setOffline(true);
    await page.reload();
    await openCalculator(page, session.url);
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
});
