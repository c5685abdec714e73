// The calculator in a desktop browser, driven from the keyboard and the mouse as a person uses
// it, in what the page does of its own: the tab order kept inside the window, a new start after
// Escape, the title bar's buttons, the system menu's keys, a field's 98-byte read, undo and redo,
// what a screen reader hears and the layout. The keys, focus, texts, undo and system menu the
// behaviour tables hold (tests/contract/behaviour) run in behaviour.test.mjs.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {fields, openCalculator, openSite, screenshotPath, typeRequest, values} from
    './lib/harness.mjs';

const kActive = () => document.activeElement?.getAttribute('aria-label') ||
    document.activeElement?.labels?.[0]?.textContent || document.activeElement?.textContent;

async function activeName(page) {
  return page.evaluate(kActive);
}

describe('the calculator in a desktop browser', () => {
  let session;
  let page;

  before(async () => {
    session = await openSite();
    page = session.page;
  });
  after(async () => session.close());

  it('shows the calculator at its start and with the answer of one request, for the eye',
     async () => {
       await openCalculator(page, session.url);
       await page.screenshot({path: screenshotPath('desktop-start.png')});
       await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319'});
       await page.keyboard.press('Enter');
       await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
       await page.screenshot({path: screenshotPath('desktop-63.27.png')});
     });

  it('follows the template order with Tab and Shift+Tab, inside the window only', async () => {
    await openCalculator(page, session.url);
    const order = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      order.push(await activeName(page));
    }
    assert.deepEqual(order, ['分子', '分母', '繰返し回数', '当選確率', 'enter']);
    const back = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Shift+Tab');
      back.push(await activeName(page));
    }
    assert.deepEqual(back, ['当選確率', '繰返し回数', '分母', '分子', 'enter']);
  });

  it('ends on Escape, leaves nothing of the run interactive, and starts again', async () => {
    await openCalculator(page, session.url);
    await typeRequest(page, {numerator: '1', denominator: '319'});
    await page.keyboard.press('Escape');
    await page.locator('#vn-ended').waitFor();
    assert.equal(await page.locator('.vn-window').count(), 0, 'the window is gone');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'vn-restart',
                 'the button to start again has the focus');
    assert.equal(await page.locator('input, .vn-menu').count(), 0);
    await page.screenshot({path: screenshotPath('desktop-ended.png')});
    await page.keyboard.press('Enter');
    await page.locator('.vn-window').waitFor();
    await page.waitForFunction(() => document.activeElement?.closest('.vn-button'));
    assert.deepEqual(await values(page),
                     {numerator: '', denominator: '', repetitions: '', percent: ''},
                     'a new run starts empty');
    await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319'});
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
    assert.equal(await page.locator('#vn-ended').isVisible(), false);
  });

  it('ends with the title bar\'s close button, which is not in the tab order', async () => {
    await openCalculator(page, session.url);
    assert.equal(await page.locator('.vn-titlebar button[tabindex="-1"]').count(), 2);
    await page.getByRole('button', {name: '閉じる'}).click();
    await page.locator('#vn-ended').waitFor();
    assert.equal(await page.locator('.vn-window').count(), 0);
  });

  it('opens the About box from the title bar\'s icon, modal, and keeps the fields', async () => {
    await openCalculator(page, session.url);
    await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319'});
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
    await page.getByRole('button', {name: 'システム メニュー'}).click();
    const menu = page.getByRole('menu');
    await menu.waitFor();
    const entries = await menu.getByRole('menuitem').allTextContents();
    assert.deepEqual(entries, ['閉じる(C)', '当選計画(P)...', '設定判別(I)...',
                              'バージョン情報 Varnodel(A)...']);
    assert.equal(await menu.locator('[role="separator"]').count(), 2);
    await page.screenshot({path: screenshotPath('desktop-system-menu.png')});
    await menu.getByRole('menuitem', {name: /バージョン情報/}).click();
    const about = page.getByRole('dialog', {name: 'バージョン情報 Varnodel'});
    await about.waitFor();
    await page.screenshot({path: screenshotPath('desktop-about.png')});
    assert.equal(await activeName(page), 'OK', 'the About box has the focus on OK');
    assert.match(await about.textContent(), /Varnodel Version 1\.0/);
    // The calculator takes no input while the About box is open.
    const calculator = page.getByRole('dialog', {name: 'Varnodel', exact: true});
    assert.equal(await calculator.evaluate((e) => e.inert), true);
    await page.mouse.click(10, 10);
    await page.keyboard.type('9');
    assert.equal(await fields(page).numerator.inputValue(), '1');
    await page.keyboard.press('Enter');
    await about.waitFor({state: 'detached'});
    assert.deepEqual(await values(page),
                     {numerator: '1', denominator: '319', repetitions: '319', percent: '63.27'});
    assert.equal(await activeName(page), '繰返し回数', 'the focus is back where it was');
  });

  it('opens the system menu with Shift+F10, the Menu key and a right click on the background, '
     + 'fields keeping their own menu', async () => {
    await openCalculator(page, session.url);
    await page.keyboard.press('Shift+F10');
    await page.getByRole('menu').waitFor();
    assert.match(await activeName(page), /閉じる/, 'the first entry is chosen from the keyboard');
    await page.keyboard.press('a');
    const about = page.getByRole('dialog', {name: 'バージョン情報 Varnodel'});
    await about.waitFor();
    await page.keyboard.press('Escape');
    await about.waitFor({state: 'detached'});
    assert.equal(await activeName(page), 'enter');

    await page.keyboard.press('ContextMenu');
    await page.getByRole('menu').waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('menu').waitFor({state: 'detached'});
    assert.equal(await page.locator('.vn-window').count(), 1, 'Escape closes only the menu');

    const client = await page.locator('.vn-client').boundingBox();
    await page.mouse.click(client.x + 4, client.y + client.height - 4, {button: 'right'});
    await page.getByRole('menu').waitFor();
    await page.getByRole('menuitem', {name: /バージョン情報/}).click();
    await about.waitFor();
    await page.getByRole('button', {name: 'OK'}).click();
    await about.waitFor({state: 'detached'});

    await fields(page).numerator.click({button: 'right'});
    await page.waitForTimeout(100);
    assert.equal(await page.getByRole('menu').count(), 0, 'a field keeps the browser\'s menu');
    await fields(page).numerator.press('Shift+F10');
    await page.waitForTimeout(100);
    assert.equal(await page.getByRole('menu').count(), 0);
  });

  it('reads at most 98 bytes of a field: a long Japanese text is cut at a whole character',
     async () => {
       await openCalculator(page, session.url);
       // 1 then 60 ideographs: 121 bytes of CP932, of which a read keeps 1 and 48 ideographs
       // (97 bytes), so the numerator reads as 1.
       await typeRequest(page, {numerator: '1' + '確'.repeat(60), denominator: '319',
         repetitions: '319'});
       await page.keyboard.press('Enter');
       await page.waitForFunction(() => document.querySelectorAll('input')[3].value !== '');
       assert.equal(await fields(page).percent.inputValue(), '63.27');
       // 97 blanks and 2: a read of 98 bytes sees 2 %, the certain win of 1/1 reached at once;
       // 98 blanks and 2: only blanks, a filled field that reads as 0 %.
       for (const [blanks, expected] of [[97, '0.00'], [98, '-0.00']]) {
         await typeRequest(page, {numerator: '1', denominator: '1', repetitions: '',
           percent: ' '.repeat(blanks) + '2'});
         await page.keyboard.press('Enter');
         await page.waitForTimeout(50);
         assert.equal(await fields(page).repetitions.inputValue(), expected, `${blanks} blanks`);
       }
     });

  it('keeps one step of undo in a field: a typed run goes back whole, once, and comes again',
     async () => {
       await openCalculator(page, session.url);
       await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319',
         percent: '12'});
       await page.keyboard.press('Enter');
       const percentIs = (value) => page.waitForFunction(
           (v) => document.querySelectorAll('input')[3].value === v, value);
       await percentIs('63.27');
       const percent = fields(page).percent;
       await percent.press('End');
       await percent.pressSequentially('45');
       await percentIs('63.2745');
       for (const [key, expected] of [['Control+z', '63.27'], ['Control+z', '63.27'],
         ['Control+y', '63.2745'], ['Control+Shift+z', '63.2745'], ['Control+z', '63.27']]) {
         await percent.press(key);
         await page.waitForTimeout(50);
         assert.equal(await percent.inputValue(), expected, key);
       }
     });

  it('opens the planner for the calculator\'s chance, draws its curve and closes it',
     async () => {
       await openCalculator(page, session.url);
       await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319'});
       await page.getByRole('button', {name: 'システム メニュー'}).click();
       await page.keyboard.press('p');
       const planner = page.getByRole('dialog', {name: '当選計画 Varnodel'});
       await planner.waitFor();
       assert.match(await planner.textContent(), /1／319.*63\.27/);
       const inked = await planner.locator('canvas').evaluate((canvas) => {
         const {data} = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
         let dark = 0;
         for (let i = 0; i < data.length; i += 4) dark += data[i] + data[i + 1] + data[i + 2] < 384;
         return dark;
       });
       assert.ok(inked > 100, `the curve is drawn (${inked} dark pixels)`);
       await page.screenshot({path: screenshotPath('desktop-planner.png')});
       await planner.getByRole('button', {name: '閉じる', exact: true}).last().click();
       await planner.waitFor({state: 'detached'});
       assert.equal(await fields(page).repetitions.inputValue(), '319');
     });

  it('tells a screen reader each field\'s name and description, the window a modal dialog',
     async () => {
       await openCalculator(page, session.url);
       const cdp = await page.context().newCDPSession(page);
       const {nodes} = await cdp.send('Accessibility.getFullAXTree');
       const named = (role) => nodes.filter((n) => n.role?.value === role && !n.ignored)
           .map((n) => ({name: n.name?.value, description: n.description?.value || ''}));
       assert.deepEqual(named('textbox'), [
         {name: '分子', description: '1回の確率の分子'},
         {name: '分母', description: '1回の確率の分母'},
         {name: '繰返し回数', description: ''},
         {name: '当選確率', description: '％'},
       ]);
       const dialog = nodes.find((n) => n.role?.value === 'dialog');
       assert.equal(dialog.name.value, 'Varnodel');
       assert.ok(dialog.properties.some((p) => p.name === 'modal' && p.value.value === true));
       const lang = await page.evaluate(() => document.documentElement.lang);
       assert.equal(lang, 'ja');
       await cdp.detach();
     });
  it('places the controls in dialog units with the system\'s rounding, half away from zero',
     async () => {
       await openCalculator(page, session.url);
       const placed = await page.evaluate(() => {
         // The base units measured as the page measures them, from the client's font.
         const client = document.querySelector('.vn-client');
         const context = document.createElement('canvas').getContext('2d');
         context.font = client.style.font;
         const metrics = context.measureText(
             'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
         const lettersWidth = Math.round(metrics.width);
         const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
         const boxes = [...client.querySelectorAll('.vn-button, .vn-edit')].map(
             (box) => [box.style.left, box.style.top, box.style.width, box.style.height]
                 .map((value) => Number.parseInt(value, 10)));
         return {lettersWidth, height, boxes};
       });
       const units = {cx: Math.floor((Math.floor(placed.lettersWidth / 26) + 1) / 2),
         cy: placed.height};
       const mulDiv = (number, numerator, denominator) =>
         Math.floor((number * numerator + Math.floor(denominator / 2)) / denominator);
       // "enter" and the four fields, in template order, in dialog units.
       const template = [[89, 103, 50, 16], [57, 28, 25, 12], [107, 28, 31, 12],
         [64, 52, 46, 12], [63, 79, 40, 12]];
       assert.deepEqual(placed.boxes, template.map(([x, y, cx, cy]) => [
         mulDiv(x, units.cx, 4), mulDiv(y, units.cy, 8), mulDiv(cx, units.cx, 4),
         mulDiv(cy, units.cy, 8)]));
     });
  it('keeps the keyboard focus on a click on a text or the background: Enter still computes',
     async () => {
       await openCalculator(page, session.url);
       await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '319'});
       const before = await activeName(page);
       await page.getByText('1回の確率', {exact: true}).click();
       assert.equal(await activeName(page), before, 'a click on a label');
       const client = page.locator('.vn-client');
       const box = await client.boundingBox();
       await page.mouse.click(box.x + box.width - 3, box.y + box.height - 3);
       assert.equal(await activeName(page), before, 'a click on the background');
       await page.keyboard.press('Enter');
       await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
     });
});
