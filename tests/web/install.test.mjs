// The site as an app to install: Chromium finds nothing that stops it being installed, and the
// manifest holds the Japanese names, the icons (192 px, 512 px, a maskable one), standalone
// display, start URL and language.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {openCalculator, openSite} from './lib/harness.mjs';

// The width and height a PNG's header states.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('the site as an app', () => {
  let session;
  let page;

  before(async () => {
    session = await openSite();
    page = session.page;
    await openCalculator(page, session.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  });
  after(async () => session.close());

  it('has no installability errors', async () => {
    const cdp = await page.context().newCDPSession(page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const {errors} = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    await cdp.detach();
  });

  it('states the names, icons, display, start URL and language', async () => {
    const manifestUrl = await page.evaluate(
        () => document.querySelector('link[rel="manifest"]').href);
    const manifest = await (await page.request.get(manifestUrl)).json();
    assert.equal(manifest.lang, 'ja');
    assert.match(manifest.name, /当選確率/);
    assert.ok(manifest.short_name.length > 0 && manifest.short_name.length <= 12);
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, manifestUrl).href, session.url);
    assert.ok(manifest.theme_color && manifest.background_color);
    const wanted = [['192x192', 'any'], ['512x512', 'any'], ['192x192', 'maskable']];
    for (const [sizes, purpose] of wanted) {
      const icon = manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
      assert.ok(icon, `an icon of ${sizes} for ${purpose}`);
      const response = await page.request.get(new URL(icon.src, manifestUrl).href);
      assert.equal(response.headers()['content-type'], 'image/png');
      assert.deepEqual(pngSize(await response.body()), sizes.split('x').map(Number));
    }
    const head = await page.evaluate(() => ({
      title: document.title,
      description: document.querySelector('meta[name="description"]')?.content,
      theme: document.querySelector('meta[name="theme-color"]')?.content,
      icon: document.querySelector('link[rel="icon"]')?.href,
      policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content,
    }));
    assert.match(head.title, /Varnodel/);
    assert.ok(head.description && head.theme && head.icon);
    assert.match(head.policy, /default-src 'none'/);
    assert.ok((await page.request.get(head.icon)).ok(), 'the favicon is there');
  });

  it('stores nothing: no cookie, nothing in the page\'s storage', async () => {
    const {cookies, local, session: sessionStore} = await page.evaluate(() => ({
      cookies: document.cookie, local: localStorage.length, session: sessionStorage.length}));
    assert.deepEqual({cookies, local, session: sessionStore}, {cookies: '', local: 0, session: 0});
    assert.deepEqual(await page.context().cookies(), []);
  });
});
