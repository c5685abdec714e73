// 設定判別 in a desktop browser, as a person uses it: opened from the calculator's system menu
// with its example (six settings of BIG and REG, 12 and 9 in 3,000 draws), whose posteriors are
// varnodel-calc's for the same request; 20 BIG and Enter giving varnodel-calc's answer for
// those; its fields and bars named for a screen reader; Escape closing it with the
// calculator's fields as they were, and what was typed there again the next time it opens.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {openCalculator, openSite, screenshotPath, values} from './lib/harness.mjs';

async function openInfer(page) {
  await page.getByRole('button', {name: 'システム メニュー'}).click();
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('i');
  const infer = page.getByRole('dialog', {name: '設定判別 Varnodel'});
  await infer.waitFor();
  return infer;
}

describe('設定判別 in a desktop browser', () => {
  let session;
  let page;

  before(async () => {
    session = await openSite();
    page = session.page;
  });
  after(async () => session.close());

  it('answers the example and new hits as varnodel-calc does, and keeps what was typed',
     async () => {
       await openCalculator(page, session.url);
       const calculator = await values(page);
       let infer = await openInfer(page);
       // varnodel-calc --infer --draws 3000 --hits 12,9 with the example's settings.
       for (const posterior of ['14.13', '17.52', '20.07', '19.57', '16.59', '12.11']) {
         assert.match(await infer.textContent(), new RegExp(posterior.replace('.', '\\.')));
       }
       assert.match(await infer.textContent(), /最も可能性が高い設定設定3/);
       assert.match(await infer.textContent(), /1\/483\.44/, 'BIG\'s lower bound as odds');
       for (const name of ['種類1の名前', '1行目の設定の名前', '6行目の種類2の確率', '繰返し回数',
                           '種類1の当選回数']) {
         assert.equal(await infer.getByRole('textbox', {name}).count(), 1, name);
       }
       assert.equal(await infer.getByRole('img', {name: '3行目の設定の事後確率の棒'}).count(), 1,
                    'a bar is named for a screen reader');
       await page.screenshot({path: screenshotPath('desktop-infer.png')});

       const hits = infer.getByRole('textbox', {name: '種類1の当選回数'});
       await hits.fill('20');
       await hits.press('Enter');
       // varnodel-calc --infer --draws 3000 --hits 20,9: 設定5 at 24.62.
       await infer.filter({hasText: /24\.62/}).waitFor();
       assert.match(await infer.textContent(), /最も可能性が高い設定設定5/);
       assert.match(await infer.textContent(), /1\/150\.00/);
       await page.screenshot({path: screenshotPath('desktop-infer-20-big.png')});

       await page.keyboard.press('Escape');
       await infer.waitFor({state: 'detached'});
       assert.deepEqual(await values(page), calculator, 'the calculator\'s fields are as they were');
       infer = await openInfer(page);
       assert.equal(await infer.getByRole('textbox', {name: '種類1の当選回数'}).inputValue(), '20',
                    'what was typed stays');
       await page.keyboard.press('Escape');
       await infer.waitFor({state: 'detached'});
     });
});
