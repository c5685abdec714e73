// The planner in a desktop browser, as a person uses it: opened from the calculator's system
// menu for its chance and draws, "at least 2 wins" and Enter giving
// varnodel-calc's text for the same request (`varnodel-calc 1 319 --wins 2 --draws 1000`
// prints 82.06), its fields and its curve named for a screen reader, Escape closing it with
// the calculator's fields as they were.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {fields, kPhone, openCalculator, openSite, screenshotPath, typeRequest, values, withSite}
    from './lib/harness.mjs';

// The cells of the table of targets that hold figures (draws, whole draws, cost), each measured
// in its own font against its own width with the widest figure it has to show: a billion
// draws, and their cost at 300 a draw. The cells follow the table's four heads, the curve and
// the two heads of the multiples, a row of four at a time.
async function targetColumns(planner) {
  return planner.evaluate((dialog, figures) => {
    const boxes = [...dialog.querySelector('.vn-client').children]
        .filter((e) => !e.classList.contains('vn-reader-only'));
    const heads = ['確率（％）', '繰返し回数', '引く回数', '費用'];
    const first = boxes.findIndex((_, i) => heads.every((h, k) => boxes[i + k]?.textContent === h));
    const context = document.createElement('canvas').getContext('2d');
    const rows = [];
    for (let row = 0; row < 9; ++row) {
      for (const [column, figure] of figures) {
        const cell = boxes[first + 7 + 4 * row + column];
        const style = getComputedStyle(cell);
        context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ` +
            style.fontFamily;
        rows.push({row, column, kind: cell.className, text: context.measureText(figure).width,
          room: cell.clientWidth - parseFloat(style.paddingLeft) -
              parseFloat(style.paddingRight)});
      }
    }
    return {first, rows};
  }, [[1, '1000000000.00'], [2, '1000000000.00'], [3, '300000000000.00']]);
}

function assertColumnsHoldABillion(cells, what) {
  assert.ok(cells.first >= 0, `${what}: the heads of the table of targets`);
  assert.equal(cells.rows.length, 27);
  for (const cell of cells.rows) {
    assert.match(cell.kind, /vn-static/, `${what}, row ${cell.row}, column ${cell.column}`);
    assert.ok(cell.text <= cell.room, `${what}, row ${cell.row}, column ${cell.column}: ` +
              `${cell.text} px of text in ${cell.room} px`);
  }
}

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

  it('has columns of targets wide enough for a billion draws and their cost', async () => {
    await openCalculator(page, session.url);
    await page.getByRole('button', {name: 'システム メニュー'}).click();
    await page.getByRole('menu').waitFor();
    await page.keyboard.press('p');
    const planner = page.getByRole('dialog', {name: '当選計画 Varnodel'});
    await planner.waitFor();
    assertColumnsHoldABillion(await targetColumns(planner), 'desktop');
    await page.keyboard.press('Escape');
    await planner.waitFor({state: 'detached'});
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

describe('the planner on a phone', () => {
  for (const viewport of [{width: 320, height: 568}, {width: 360, height: 640}]) {
    it(`has columns of targets wide enough for a billion draws at ${viewport.width} px`, () =>
      withSite({...kPhone, viewport}, async ({page, url}) => {
        await openCalculator(page, url);
        await typeRequest(page, {numerator: '1', denominator: '65536', repetitions: '1000'});
        await page.getByRole('button', {name: 'システム メニュー'}).first().tap();
        await page.getByRole('menu').waitFor();
        await page.getByRole('menuitem', {name: /当選計画/}).tap();
        const planner = page.getByRole('dialog', {name: '当選計画 Varnodel'});
        await planner.waitFor();
        assertColumnsHoldABillion(await targetColumns(planner), `${viewport.width} px`);
        await planner.getByRole('textbox', {name: '当選回数'}).fill('1000');
        await planner.getByRole('textbox', {name: '1回の費用'}).fill('300');
        await planner.getByRole('button', {name: '計算'}).tap();
        await planner.filter({hasText: /62894522\.00/}).waitFor();
        await planner.getByText('引く回数', {exact: true}).scrollIntoViewIfNeeded();
        await page.screenshot({path: screenshotPath(`phone-${viewport.width}-planner-targets.png`)});
      }));
  }
});
