// Every text the calculator writes into a field shows whole, on the desktop and on a phone:
// measured in the field's own font, it fits the field's text area, and the field has nothing
// to scroll to. The texts are the widest the calculator gives for the questions people ask it
// (the table of tests/contract/field_texts.h, which the native backends check too), each
// computed by the page from its inputs.
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';

import {fields, kDesktop, kPhone, openCalculator, screenshotPath, typeRequest, values, withSite}
    from './lib/harness.mjs';

const kWritten = [
  {name: 'unreachable_target', texts: {numerator: '1', denominator: '319', repetitions: '',
    percent: '100'}, field: 'repetitions', text: '確率99%まで'},
  {name: 'most_draws', texts: {numerator: '1', denominator: '99999', repetitions: '',
    percent: '99.99'}, field: 'repetitions', text: '921020.22'},
  {name: 'certain_win', texts: {numerator: '1', denominator: '319', repetitions: '100000',
    percent: ''}, field: 'percent', text: '100.00'},
  {name: 'negative_zero_draws', texts: {numerator: '1', denominator: '319', repetitions: '',
    percent: '0'}, field: 'repetitions', text: '-0.00'},
];

// The width of the field's text in its own font, and the width it has for it.
async function measure(locator) {
  return locator.evaluate((input) => {
    const style = getComputedStyle(input);
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    return {text: context.measureText(input.value).width,
      area: input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      scrollWidth: input.scrollWidth, clientWidth: input.clientWidth};
  });
}

for (const [layout, options] of [['desktop', kDesktop], ['phone', kPhone]]) {
  describe(`the texts the calculator writes, on the ${layout}`, () => {
    it('show whole in their fields, measured in the fields\' font', async () => {
      await withSite(options, async ({page, url}) => {
        await openCalculator(page, url);
        for (const c of kWritten) {
          await typeRequest(page, c.texts);
          await fields(page).numerator.press('Enter');
          await page.waitForFunction(
              ([index, text]) => document.querySelectorAll('input')[index].value === text,
              [c.field === 'repetitions' ? 2 : 3, c.text]);
          assert.equal((await values(page))[c.field], c.text, c.name);
          const fit = await measure(fields(page)[c.field]);
          assert.ok(fit.text <= fit.area,
                    `${c.name}: ${fit.text} px of text in ${fit.area} px`);
          assert.ok(fit.scrollWidth <= fit.clientWidth,
                    `${c.name}: the field scrolls, ${fit.scrollWidth} px in ${fit.clientWidth}`);
          if (c.name === 'unreachable_target') {
            await page.screenshot({path: screenshotPath(`${layout}-unreachable.png`)});
          }
        }
      });
    });
  });
}
