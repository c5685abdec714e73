// Every dialog on a phone's screen (the calculator, the About box, the planner and 設定判別), by
// touch: 360 x 640, 320 x 568 and 640 x 360 CSS px. Each is a
// sheet across the screen's width under an app bar; its fields and buttons, the bar's buttons
// included, are 44 px or more; a tap anywhere in a control's box takes that control (sampled over
// each box); its text is 14 px or more; its bottom can be scrolled to. Turning the phone with the
// planner open keeps its texts and focus; a desktop window keeps its look and keyboard.
// Screenshots of each dialog per screen land in the build folder, with the hit-test table
// (hit-test-<screen>.json).
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {describe, it} from 'node:test';

import {fields, kDesktop, openCalculator, screenshotPath, typeRequest, values, withSite} from
    './lib/harness.mjs';

const kTouch = {isMobile: true, hasTouch: true, deviceScaleFactor: 2};
const kScreens = [
  {name: 'phone-360x640', viewport: {width: 360, height: 640}},
  {name: 'phone-320x568', viewport: {width: 320, height: 568}},
  {name: 'phone-640x360', viewport: {width: 640, height: 360}},
];

// Samples across each box, as fractions of its width and height less a pixel at each side (the
// browser's hit test resolves a point to its device pixel, half a CSS pixel here).
const kSamples = [0, 0.25, 0.5, 0.75, 1];

// The open dialog on top: its frame's locator.
const topDialog = (page) => page.locator('.vn-window:not([inert])').last();

// Scrolls the sheet `frame` so that each control of its client is in view in turn, and tells for
// each what takes a tap at sample points over its box: the share of the points whose hit lies
// in the control's box, with the control's kind, name and size. A static that labels a field
// (its <label>) may hand its taps to that field, as a label does.
async function hitTable(frame) {
  return frame.evaluate((element, samples) => {
    const client = element.querySelector('.vn-client');
    const bar = element.querySelector('.vn-titlebar').getBoundingClientRect();
    const rows = [];
    const boxes = [...client.children].filter((c) => !c.classList.contains('vn-reader-only'));
    for (const box of boxes) {
      box.scrollIntoView({block: 'center'});
      const rect = box.getBoundingClientRect();
      const field = box.querySelector('input, button');
      const name = field ? (field.getAttribute('aria-label') || field.labels?.[0]?.textContent ||
                            field.textContent) :
                           (box.getAttribute('aria-label') || box.textContent || box.className);
      let own = 0;
      let tried = 0;
      const strangers = new Set();
      for (const fx of samples) {
        for (const fy of samples) {
          const x = rect.left + 1 + fx * (rect.width - 2);
          const y = rect.top + 1 + fy * (rect.height - 2);
          if (y < bar.bottom || y >= innerHeight || x < 0 || x >= innerWidth) continue;
          ++tried;
          const hit = document.elementFromPoint(x, y);
          const mine = box.contains(hit) ||
              (box instanceof HTMLLabelElement && hit === box.control);
          if (mine) {
            ++own;
          } else {
            strangers.add(hit ? (hit.textContent || hit.className || hit.tagName) : 'nothing');
          }
        }
      }
      rows.push({kind: field ? field.tagName.toLowerCase() : box.tagName.toLowerCase(), name,
        width: Math.round(rect.width), height: Math.round(rect.height), tried, own,
        strangers: [...strangers]});
    }
    element.scrollTop = 0;
    return rows;
  }, kSamples);
}

// The sizes of the sheet's targets and texts, and where its bottom lies once scrolled to.
async function sheetFacts(frame) {
  return frame.evaluate((element) => {
    const rect = element.getBoundingClientRect();
    const targets = [...element.querySelectorAll('.vn-titlebar button, .vn-edit, .vn-button')]
        .map((e) => {
          const box = e.getBoundingClientRect();
          return {name: e.getAttribute('aria-label') || e.textContent || e.className,
            width: box.width, height: box.height};
        });
    const texts = [...element.querySelectorAll('.vn-caption, .vn-static, label, input, button')]
        .filter((e) => e.textContent !== '' || e instanceof HTMLInputElement)
        .filter((e) => !e.classList.contains('vn-reader-only'))
        .map((e) => ({name: e.textContent || e.className,
          px: parseFloat(getComputedStyle(e).fontSize)}));
    element.scrollTop = element.scrollHeight;
    const client = element.querySelector('.vn-client');
    const boxes = [...client.children].filter((c) => !c.classList.contains('vn-reader-only'));
    const lowest = boxes.reduce((a, b) => (a.getBoundingClientRect().bottom >
                                           b.getBoundingClientRect().bottom ? a : b));
    const low = lowest.getBoundingClientRect();
    const hit = document.elementFromPoint(low.left + low.width / 2, low.top + low.height / 2);
    const bottom = {name: lowest.textContent || lowest.className, bottom: low.bottom,
      reached: lowest.contains(hit), clientBottom: client.getBoundingClientRect().bottom};
    element.scrollTop = 0;
    return {sheet: element.classList.contains('vn-sheet'), left: rect.left, width: rect.width,
      screen: document.documentElement.clientWidth, height: innerHeight,
      pageScrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      targets, texts, bottom};
  });
}

function assertSheet(facts, what) {
  assert.ok(facts.sheet, `${what} is a sheet`);
  assert.equal(facts.left, 0, `${what} starts at the screen's left`);
  assert.equal(facts.width, facts.screen, `${what} fills the width`);
  assert.ok(!facts.pageScrolls, `${what}: the page does not scroll sideways`);
  for (const target of facts.targets) {
    assert.ok(target.width >= 44 && target.height >= 44,
              `${what}, ${target.name}: ${target.width} x ${target.height} CSS px`);
  }
  for (const text of facts.texts) assert.ok(text.px >= 14, `${what}, ${text.name}: ${text.px} px`);
  assert.ok(facts.bottom.reached && facts.bottom.clientBottom <= facts.height + 0.5,
            `${what}: its bottom (${facts.bottom.name}) can be scrolled to and tapped: ` +
            JSON.stringify(facts.bottom));
}

function assertOwnTaps(rows, what) {
  for (const row of rows) {
    assert.ok(row.tried > 0, `${what}, ${row.name}: no sample in view`);
    assert.equal(row.own, row.tried, `${what}, ${row.name}: ${row.own} of ${row.tried} samples ` +
                                     `its own, the others ${row.strangers.join(', ')}`);
  }
}

// Taps each field of the dialog near its corners and in its middle: each tap focuses it.
async function tapFields(page, frame, what) {
  const boxes = await frame.locator('.vn-edit').all();
  for (const box of boxes) {
    await box.scrollIntoViewIfNeeded();
    const rect = await box.boundingBox();
    for (const [fx, fy] of [[0.05, 0.1], [0.95, 0.9], [0.5, 0.5]]) {
      await page.touchscreen.tap(rect.x + fx * rect.width, rect.y + fy * rect.height);
      assert.equal(await box.evaluate((e) => e.contains(document.activeElement)), true,
                   `${what}: a tap at ${fx}, ${fy} of a field focuses it`);
    }
  }
}

async function checkDialog(page, screen, label, table) {
  const frame = topDialog(page);
  const what = `${label} at ${screen.name}`;
  assertSheet(await sheetFacts(frame), what);
  const rows = await hitTable(frame);
  table[label] = rows;
  assertOwnTaps(rows, what);
  await tapFields(page, frame, what);
  await page.screenshot({path: screenshotPath(`${screen.name}-${label}.png`)});
}

async function openFromMenu(page, entry, caption) {
  await page.getByRole('button', {name: 'システム メニュー'}).first().tap();
  const menu = page.getByRole('menu');
  await menu.waitFor();
  for (const item of await menu.getByRole('menuitem').all()) {
    const box = await item.boundingBox();
    assert.ok(box.height >= 44, `a menu entry is ${box.height} px high`);
  }
  await page.getByRole('menuitem', {name: entry}).tap();
  const dialog = page.getByRole('dialog', {name: caption});
  await dialog.waitFor();
  return dialog;
}

describe('every dialog on a phone, by touch', () => {
  for (const screen of kScreens) {
    it(`is a sheet that takes every tap in its own box at ${screen.name}`, () =>
      withSite({viewport: screen.viewport, ...kTouch}, async (session) => {
        const {page} = session;
        const table = {};
        await openCalculator(page, session.url);
        await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '1000'});
        await page.getByRole('button', {name: 'enter'}).tap();
        await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '95.67');
        await checkDialog(page, screen, 'calculator', table);

        const about = await openFromMenu(page, /バージョン情報/, 'バージョン情報 Varnodel');
        await checkDialog(page, screen, 'about', table);
        await about.getByRole('button', {name: '閉じる'}).tap();
        await about.waitFor({state: 'detached'});

        const planner = await openFromMenu(page, /当選計画/, '当選計画 Varnodel');
        await planner.getByRole('textbox', {name: '当選回数'}).fill('2');
        await planner.getByRole('button', {name: '計算'}).tap();
        await planner.filter({hasText: /当選確率82\.06％/}).waitFor();
        await checkDialog(page, screen, 'planner', table);
        await planner.getByRole('button', {name: '閉じる'}).first().tap();
        await planner.waitFor({state: 'detached'});

        const infer = await openFromMenu(page, /設定判別/, '設定判別 Varnodel');
        await infer.getByRole('textbox', {name: '種類1の当選回数'}).fill('20');
        await infer.getByRole('button', {name: '判別'}).tap();
        await infer.filter({hasText: /24\.62/}).waitFor();
        await checkDialog(page, screen, 'infer', table);
        await infer.getByRole('button', {name: '閉じる'}).first().tap();
        await infer.waitFor({state: 'detached'});
        assert.deepEqual(await values(page), {numerator: '1', denominator: '319',
          repetitions: '1000', percent: '95.67'});
        writeFileSync(screenshotPath(`hit-test-${screen.name}.json`),
                      `${JSON.stringify(table, null, 1)}\n`);
      }));
  }

  it('keeps the planner\'s texts and focus when the phone turns, its bottom in reach', () =>
    withSite({viewport: {width: 360, height: 640}, ...kTouch}, async (session) => {
      const {page} = session;
      await openCalculator(page, session.url);
      await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '1000'});
      const planner = await openFromMenu(page, /当選計画/, '当選計画 Varnodel');
      await planner.getByRole('textbox', {name: '当選回数'}).fill('2');
      const cost = planner.getByRole('textbox', {name: '1回の費用'});
      await cost.tap();
      await page.keyboard.type('300');
      for (const viewport of [{width: 640, height: 360}, {width: 360, height: 640}]) {
        await page.setViewportSize(viewport);
        await page.waitForFunction((w) => document.querySelector('.vn-window:not([inert])')
            ?.getBoundingClientRect().width === w, viewport.width);
        const what = `turned to ${viewport.width} x ${viewport.height}`;
        assert.equal(await cost.evaluate((e) => e === document.activeElement), true,
                     `${what}: the focus stays`);
        // The page brings the focus into view once the turn has settled.
        const inView = (r) => r.y >= 48 && r.y + r.height <= viewport.height;
        let rect = await cost.boundingBox();
        for (let i = 0; i < 40 && !inView(rect); ++i) {
          await page.waitForTimeout(50);
          rect = await cost.boundingBox();
        }
        assert.ok(inView(rect),
                  `${what}: the focused field is in view (${JSON.stringify(rect)})`);
        assert.equal(await planner.getByRole('textbox', {name: '当選回数'}).inputValue(), '2');
        assert.equal(await cost.inputValue(), '300');
        assertSheet(await sheetFacts(topDialog(page)), what);
        assertOwnTaps(await hitTable(topDialog(page)), what);
        await page.screenshot({path: screenshotPath(`phone-turned-${viewport.width}-planner.png`)});
      }
      await page.keyboard.press('Enter');
      await planner.filter({hasText: /当選確率82\.06％/}).waitFor();
    }));

  it('keeps the desktop window and keyboard at a desktop width, and turns it into a sheet and '
     + 'back as the window narrows and widens, redrawing the curve', () =>
    withSite(kDesktop, async (session) => {
      const {page} = session;
      await openCalculator(page, session.url);
      const frame = page.locator('.vn-window');
      assert.equal(await frame.evaluate((e) => e.classList.contains('vn-sheet')), false);
      await typeRequest(page, {numerator: '1', denominator: '319', repetitions: '1000'});
      await fields(page).repetitions.press('Enter');
      await page.getByRole('button', {name: 'システム メニュー'}).click();
      await page.getByRole('menu').waitFor();
      await page.keyboard.press('p');
      const planner = page.getByRole('dialog', {name: '当選計画 Varnodel'});
      await planner.waitFor();
      const curve = planner.getByRole('img', {name: '当選確率の曲線'});
      const drawnWidth = () => curve.evaluate((canvas) => {
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let inked = 0;
        for (let i = 3; i < pixels.length; i += 4) if (pixels[i] !== 0) ++inked;
        return {width: canvas.width, css: canvas.getBoundingClientRect().width, inked};
      });
      const wide = await drawnWidth();
      await page.keyboard.type('2');
      await page.setViewportSize({width: 360, height: 640});
      await page.waitForFunction(() => document.querySelector('.vn-window:not([inert])')
          ?.classList.contains('vn-sheet'));
      await page.waitForFunction((before) => {
        const canvas = document.querySelector('.vn-window:not([inert]) canvas');
        return canvas.width !== before;
      }, wide.width);
      // The program draws the curve again at its new size.
      await page.waitForFunction(() => {
        const canvas = document.querySelector('.vn-window:not([inert]) canvas');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return data.some((value, i) => i % 4 === 3 && value !== 0);
      });
      const narrow = await drawnWidth();
      assert.ok(narrow.css <= 360 && narrow.inked > 0, JSON.stringify(narrow));
      const wins = planner.getByRole('textbox', {name: '当選回数'});
      assert.equal(await wins.inputValue(), '2', 'the text stays');
      assert.equal(await wins.evaluate((e) => e === document.activeElement), true, 'the focus too');

      await page.setViewportSize({width: 800, height: 600});
      await page.waitForFunction(() => !document.querySelector('.vn-window:not([inert])')
          ?.classList.contains('vn-sheet'));
      const back = await drawnWidth();
      assert.equal(back.width, wide.width, 'the window\'s curve at its own size again');
      // The keyboard as on the desktop: Tab goes through the fields in template order, Enter
      // computes, Escape closes.
      const order = [];
      const expected = ['分子', '分母', '繰返し回数', '目標の確率', '天井', '確率上昇', '上昇幅',
        '前回の当選からの回数', 'ピックアップ率', '次の当選はピックアップ確定', '1回の費用', '計算'];
      for (let i = 0; i < expected.length; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ||
                                              document.activeElement.labels?.[0]?.textContent ||
                                              document.activeElement.textContent));
      }
      assert.deepEqual(order, expected);
      await page.keyboard.press('Enter');
      await planner.filter({hasText: /当選確率82\.06％/}).waitFor();
      await page.keyboard.press('Escape');
      await planner.waitFor({state: 'detached'});
      assert.deepEqual(await values(page), {numerator: '1', denominator: '319',
        repetitions: '1000', percent: '95.67'});
    }));
});
