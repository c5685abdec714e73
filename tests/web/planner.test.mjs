// The planner in a desktop browser, as a person uses it: opened from the calculator's system
// menu for its chance and draws, "at least 2 wins" and Enter giving
// varnodel-calc's text for the same request (`varnodel-calc 1 319 --wins 2 --draws 1000`
// prints 82.06), its fields and its curve named for a screen reader, Escape closing it with
// the calculator's fields as they were.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {fields, openCalculator, openSite, screenshotPath, typeRequest, values} from
    './lib/harness.mjs';

describe('the planner in a desktop browser', () => {
  let session;
  let page;

  before(async () => {
    session = await openSite();
    page = session.page;
  });
  after(async () => session.close());

  it('answers at least 2 wins in 1000 draws of 1/319 as varnodel-calc does', async () => {
    await openCalculator(page, session.url);
    await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '1000'});
    await fields(page).repetitions.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '95.67');
    await page.getByRole('button', {name: 'システム メニュー'}).click();
    await page.getByRole('menu').waitFor();
    await page.keyboard.press('p');
    const planner = page.getByRole('dialog', {name: '当選計画 Varnodel'});
    await planner.waitFor();
    assert.match(await planner.textContent(), /当選確率95\.67％/, 'one win: the calculator\'s text');

    const wins = planner.getByRole('textbox', {name: '当選回数'});
    assert.equal(await wins.evaluate((e) => e === document.activeElement), true,
                 'the focus starts in "at least k"');
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
    await planner.filter({hasText: /当選確率82\.06％/}).waitFor();
    assert.match(await planner.textContent(), /当選確率82\.06％/);
    assert.equal(await planner.isVisible(), true, 'Enter computes again, the planner stays');

    for (const name of ['当選回数', '繰返し回数', '天井', '1回の費用']) {
      assert.equal(await planner.getByRole('textbox', {name}).count(), 1, name);
    }
    const curve = planner.getByRole('img', {name: '当選確率の曲線'});
    assert.equal(await curve.count(), 1, 'the curve is named for a screen reader');
    await page.screenshot({path: screenshotPath('desktop-planner-two-wins.png')});

    await page.keyboard.press('Escape');
    await planner.waitFor({state: 'detached'});
    assert.deepEqual(await values(page),
                     {numerator: '1', denominator: '319', repetitions: '1000', percent: '95.67'},
                     'the calculator\'s fields are as they were');
  });
});
