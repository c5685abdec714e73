// The calculator on a phone: 360 x 640 CSS px, touch. The window fits without scrolling
// sideways, every target takes a finger, the fields ask for the numeric keyboard as a hint
// only, and the keyboard's Enter (Go) computes.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {fields, kPhone, openCalculator, openSite, screenshotPath} from './lib/harness.mjs';

// Everything on screen a finger can press, with its size in CSS px.
async function targets(page) {
  return page.evaluate(() => [...document.querySelectorAll('button, input, [role="menuitem"]')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => {
        const box = e.getBoundingClientRect();
        return {name: e.getAttribute('aria-label') || e.textContent || e.className,
          width: box.width, height: box.height};
      }));
}

async function noSidewaysScroll(page) {
  const {scrollWidth, clientWidth, right} = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    clientWidth: document.documentElement.clientWidth,
    right: Math.max(...[...document.querySelectorAll('.vn-window, .vn-menu')]
        .map((e) => e.getBoundingClientRect().right)),
  }));
  assert.ok(scrollWidth <= clientWidth, `page ${scrollWidth} px wide in ${clientWidth}`);
  assert.ok(right <= clientWidth, `a window reaches ${right} px of ${clientWidth}`);
}

function assertFingerSized(list) {
  assert.ok(list.length > 0);
  for (const target of list) {
    assert.ok(target.width >= 24 && target.height >= 24,
              `${target.name}: ${target.width} x ${target.height} CSS px`);
  }
}

describe('the calculator on a phone', () => {
  let session;
  let page;

  before(async () => {
    session = await openSite(kPhone);
    page = session.page;
  });
  after(async () => session.close());

  it('fits 360 px without scrolling sideways, every target at least 24 px', async () => {
    await openCalculator(page, session.url);
    await noSidewaysScroll(page);
    assertFingerSized(await targets(page));
    await page.screenshot({path: screenshotPath('phone-start.png')});
  });

  it('asks for the numeric keyboard as a hint, takes any text, and computes on Go',
     async () => {
       await openCalculator(page, session.url);
       const f = fields(page);
       for (const field of Object.values(f)) {
         assert.equal(await field.getAttribute('inputmode'), 'decimal');
         assert.equal(await field.getAttribute('enterkeyhint'), 'go');
       }
       await f.numerator.tap();
       await page.keyboard.type('1');
       await f.denominator.tap();
       await page.keyboard.type('319');
       await f.repetitions.tap();
       await page.keyboard.type('319x');
       assert.equal(await f.repetitions.inputValue(), '319x', 'any text can be typed');
       await page.keyboard.press('Enter');
       await page.waitForFunction(() => document.querySelectorAll('input')[3].value !== '');
       assert.equal(await f.percent.inputValue(), '63.27');
       await page.getByRole('button', {name: 'enter'}).tap();
       assert.equal(await f.percent.inputValue(), '63.27');
       // A phone keyboard whose Go reaches the page as an unidentified key (229) with a carriage
       // return still computes.
       await f.percent.fill('');
       await f.repetitions.tap();
       const cdp = await page.context().newCDPSession(page);
       for (const type of ['rawKeyDown', 'char', 'keyUp']) {
         await cdp.send('Input.dispatchKeyEvent', {type, windowsVirtualKeyCode: 229, key: 'Enter',
           code: '', text: type === 'char' ? '\r' : undefined});
       }
       await cdp.detach();
       await page.waitForFunction(() => document.querySelectorAll('input')[3].value !== '');
       assert.equal(await f.percent.inputValue(), '63.27');
       await page.screenshot({path: screenshotPath('phone-63.27.png')});
     });

  it('opens the system menu and the About box by touch, both fitting the phone', async () => {
    await openCalculator(page, session.url);
    await page.getByRole('button', {name: 'システム メニュー'}).tap();
    await page.getByRole('menu').waitFor();
    await noSidewaysScroll(page);
    assertFingerSized(await targets(page));
    await page.getByRole('menuitem', {name: /バージョン情報/}).tap();
    const about = page.getByRole('dialog', {name: 'バージョン情報 Varnodel'});
    await about.waitFor();
    await noSidewaysScroll(page);
    assertFingerSized(await targets(page));
    await page.screenshot({path: screenshotPath('phone-about.png')});
    await about.getByRole('button', {name: 'OK'}).tap();
    await about.waitFor({state: 'detached'});
  });
});
