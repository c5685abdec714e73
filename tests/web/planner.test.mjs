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

  it('takes the games\' rules, names a field it cannot read, and keeps what was typed',
     async () => {
    await openCalculator(page, session.url);
    await typeRequest(page, {numerator: '3', denominator: '500', repetitions: '90'});
    const open = async () => {
      await page.getByRole('button', {name: 'システム メニュー'}).click();
      await page.getByRole('menu').waitFor();
      await page.keyboard.press('p');
      const dialog = page.getByRole('dialog', {name: '当選計画 Varnodel'});
      await dialog.waitFor();
      return dialog;
    };
    let planner = await open();
    await planner.getByRole('textbox', {name: '天井'}).fill('90');
    await planner.getByRole('textbox', {name: '確率上昇'}).fill('74');
    await planner.getByRole('textbox', {name: '上昇幅'}).fill('6');
    await planner.getByRole('textbox', {name: 'ピックアップ率'}).fill('50');
    await page.keyboard.press('Enter');
    await planner.filter({hasText: /当選確率59\.39％/}).waitFor();
    assert.match(await planner.textContent(), /1回ピックアップ平均93\.45回/);

    const guarantee = planner.getByRole('checkbox', {name: '次の当選はピックアップ確定'});
    await guarantee.click();
    await planner.filter({hasText: /当選確率100\.00％/}).waitFor();
    assert.equal(await guarantee.isChecked(), true, 'a click turns the box over');
    assert.match(await planner.textContent(), /1回ピックアップ平均62\.30回/);
    await page.screenshot({path: screenshotPath('desktop-planner-guarantee.png')});

    await planner.getByRole('textbox', {name: '天井'}).fill('2.5');
    await page.keyboard.press('Enter');
    await planner.filter({hasText: /「天井」は 1 以上の整数の回数で入れてください/}).waitFor();
    assert.doesNotMatch(await planner.textContent(), /nan|inf[^o]/, 'no figure without a word');
    await planner.getByRole('textbox', {name: '天井'}).fill('90');
    await page.keyboard.press('Escape');
    await planner.waitFor({state: 'detached'});

    planner = await open();
    assert.equal(await planner.getByRole('textbox', {name: 'ピックアップ率'}).inputValue(), '50',
                 'what was typed stays');
    assert.equal(await planner.getByRole('checkbox', {name: '次の当選はピックアップ確定'})
        .isChecked(), true, 'and so does the box');
    await page.keyboard.press('Escape');
    await planner.waitFor({state: 'detached'});
  });
});
