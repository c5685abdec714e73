// axe-core's checks of the page: the calculator, its system menu, the About box and the page
// after the end, on a desktop and on a phone.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import AxeBuilder from '@axe-core/playwright';

import {kDesktop, kPhone, openCalculator, openSite} from './lib/harness.mjs';

async function violations(page) {
  const results = await new AxeBuilder({page}).analyze();
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
}

for (const [profile, options] of [['desktop', kDesktop], ['phone', kPhone]]) {
  describe(`axe-core on the ${profile}`, () => {
    let session;
    let page;

    before(async () => {
      session = await openSite(options);
      page = session.page;
    });
    after(async () => session.close());

    it('finds nothing on the calculator, its menu, the About box and the ended page',
       async () => {
         await openCalculator(page, session.url);
         assert.deepEqual(await violations(page), [], 'the calculator');
         // The page's heading is named for readers; it has no text of its own to lay out.
         assert.equal(await page.getByRole('heading', {level: 1, name: 'Varnodel 当選確率の計算'})
                          .count(), 1);
         await page.keyboard.press('Shift+F10');
         await page.getByRole('menu').waitFor();
         assert.deepEqual(await violations(page), [], 'the system menu');
         await page.keyboard.press('a');
         await page.getByRole('dialog', {name: 'バージョン情報 Varnodel'}).waitFor();
         assert.deepEqual(await violations(page), [], 'the About box');
         await page.keyboard.press('Escape');
         await page.keyboard.press('Escape');
         await page.locator('#vn-ended').waitFor();
         assert.deepEqual(await violations(page), [], 'the ended page');
       });
  });
}
