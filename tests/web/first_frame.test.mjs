// The calculator's first frame, drawn by the page before the program runs: held back here by
// holding its WebAssembly. The window (or a phone's sheet) stands where the program's will, its
// fields take typing at once, a press of "enter" made meanwhile is answered as soon as the
// program runs, and the program takes the window over with the texts and the focus.
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';

import {kDesktop, kPhone, screenshotPath, values, withSite} from './lib/harness.mjs';

// Holds the program's WebAssembly back until release() is called.
async function holdProgram(page) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/varnodel.wasm', async (route) => {
    await released;
    await route.continue();
  });
  return release;
}

// The boxes of the window and of its controls, in CSS px of the page.
const boxes = (page) => page.evaluate(() => {
  const frame = document.querySelector('.vn-window');
  const round = (rect) => [rect.left, rect.top, rect.width, rect.height].map(Math.round);
  return {frame: round(frame.getBoundingClientRect()),
    controls: [...frame.querySelector('.vn-client').children]
        .filter((e) => !e.classList.contains('vn-reader-only'))
        .map((e) => round(e.getBoundingClientRect()))};
});

const firstFrameShown = (page) => page.waitForFunction(() => {
  const frame = document.getElementById('vn-first-frame');
  return frame !== null && !frame.hidden;
});

// Opens the site with the program held back (holdProgram) and waits for its first frame;
// returns the release.
async function showFrameHeld(session) {
  const release = await holdProgram(session.page);
  await session.page.goto(session.url);
  await firstFrameShown(session.page);
  return release;
}

const programRuns = (page) => page.waitForFunction(
    () => document.getElementById('vn-first-frame') === null &&
          document.querySelector('.vn-window') !== null);

describe('the first frame, before the program runs', () => {
  it('takes typing and Enter at a desktop width, answered once the program runs', () =>
    withSite(kDesktop, async (session) => {
      const {page} = session;
      const release = await showFrameHeld(session);
      assert.equal(await page.evaluate(() => typeof createVarnodel === 'function' &&
                                             document.querySelector('.vn-window').id),
                   'vn-first-frame', 'the program has not started');
      const before = await boxes(page);
      await page.screenshot({path: screenshotPath('first-frame-desktop.png')});
      // As on the program's window: "enter" has the focus, Tab goes through the fields.
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'enter');
      for (const text of ['1', '319', '319']) {
        await page.keyboard.press('Tab');
        await page.keyboard.type(text);
      }
      await page.keyboard.press('Enter');
      release();
      await programRuns(page);
      await page.waitForFunction(() => document.querySelectorAll('input')[3].value !== '');
      assert.deepEqual(await values(page),
                       {numerator: '1', denominator: '319', repetitions: '319', percent: '63.27'});
      assert.equal(await page.evaluate(() => document.activeElement.labels?.[0]?.textContent),
                   '繰返し回数', 'the focus stays where it was');
      assert.deepEqual(await boxes(page), before, 'the program\'s window stands where it stood');
    }));

  it('answers a kept press in the frame as soon as the program is loaded; the window then ' +
     'holds that answer as its own, one Ctrl+Z from what was typed', () =>
    withSite(kDesktop, async (session) => {
      const {page} = session;
      const release = await showFrameHeld(session);
      const inputs = page.locator('#vn-first-frame input');
      for (const [index, text] of [[0, '1'], [1, '319'], [2, '319'], [3, '12']]) {
        await inputs.nth(index).fill(text);
      }
      await inputs.nth(3).press('Enter');
      // What the frame's percentage field shows in each frame for as long as the frame is there.
      await page.evaluate(() => {
        window.framePercents = [];
        const look = () => {
          const field = document.querySelectorAll('#vn-first-frame input')[3];
          if (field === undefined) return;
          window.framePercents.push(field.value);
          requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      release();
      await programRuns(page);
      assert.ok((await page.evaluate(() => window.framePercents)).includes('63.27'),
                'the frame itself showed the answer');
      assert.equal(await page.evaluate(() => document.querySelectorAll('input')[3].value), '63.27');
      await page.keyboard.press('Control+z');
      assert.equal(await page.evaluate(() => document.querySelectorAll('input')[3].value), '12',
                   'the answer is the program\'s own write, undone as one');
    }));

  it('is laid out again in the page\'s own measures where the font\'s units differ from those ' +
     'assumed, and the program\'s window then stands where it does', () =>
    withSite(kDesktop, async (session) => {
      const {page} = session;
      // Wider letters than the template font has where the units were assumed, from the
      // page's root element on (it is not there yet when this runs).
      await page.addInitScript(() => {
        const widen = new MutationObserver(() => {
          if (document.documentElement === null) return;
          widen.disconnect();
          document.documentElement.style.letterSpacing = '3px';
        });
        widen.observe(document, {childList: true});
      });
      const release = await showFrameHeld(session);
      // 365 px: 146 dialog units across in the assumed 10 px per 4 units.
      await page.waitForFunction(
          () => document.querySelector('#vn-first-frame .vn-client').offsetWidth !== 365);
      const measured = await boxes(page);
      assert.ok(measured.frame[2] > 365, 'wider in the measured units');
      release();
      await programRuns(page);
      assert.deepEqual(await boxes(page), measured, 'the program\'s window stands where it stood');
    }));

  it('runs where the host sends the WebAssembly as another type than application/wasm', () =>
    withSite(kDesktop, async (session) => {
      const {page} = session;
      await page.route('**/varnodel.wasm', async (route) => {
        const response = await route.fetch();
        await route.fulfill({response, headers: {...response.headers(),
          'content-type': 'application/octet-stream'}});
      });
      await page.goto(session.url);
      await programRuns(page);
      await page.keyboard.press('Tab');
      await page.keyboard.type('1');
      await page.keyboard.press('Tab');
      await page.keyboard.type('319');
      await page.keyboard.press('Tab');
      await page.keyboard.type('319');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelectorAll('input')[3].value === '63.27');
    }));

  it('fits a phone narrower than the sheet\'s template once the backend\'s script is there, ' +
     'and the program\'s sheet then stands where it does', () =>
    withSite({...kPhone, viewport: {width: 280, height: 653}}, async (session) => {
      const {page} = session;
      const release = await showFrameHeld(session);
      // The template needs 320 px at the assumed units: the frame is laid out again narrower.
      await page.waitForFunction(
          () => document.querySelector('#vn-first-frame .vn-client').offsetWidth <= 280);
      const fitted = await boxes(page);
      assert.ok(fitted.controls.every(([left, , width]) => left >= 0 && left + width <= 280),
                `every box within the screen: ${JSON.stringify(fitted.controls)}`);
      release();
      await programRuns(page);
      assert.deepEqual(await boxes(page), fitted, 'the program\'s sheet stands where it stood');
    }));

  it('is a sheet on a phone that takes taps and typing, answered once the program runs', () =>
    withSite(kPhone, async (session) => {
      const {page} = session;
      const release = await showFrameHeld(session);
      const frame = page.locator('#vn-first-frame');
      assert.equal(await frame.evaluate((e) => e.classList.contains('vn-sheet')), true);
      const before = await boxes(page);
      assert.equal(before.frame[2], 360, 'the sheet fills the width');
      await page.screenshot({path: screenshotPath('first-frame-phone.png')});
      const inputs = frame.locator('input');
      for (const [index, text] of [[0, '1'], [1, '319'], [3, '50']]) {
        await inputs.nth(index).tap();
        await page.keyboard.type(text);
      }
      await frame.getByRole('button', {name: 'enter'}).tap();
      release();
      await programRuns(page);
      await page.waitForFunction(() => document.querySelectorAll('input')[2].value !== '');
      assert.deepEqual(await values(page),
                       {numerator: '1', denominator: '319', repetitions: '220.77', percent: '50'});
      assert.deepEqual(await boxes(page), before, 'the program\'s sheet stands where it stood');
    }));
});
