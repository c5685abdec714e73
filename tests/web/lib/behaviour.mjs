// The dialogs' behaviour tables (tests/contract/behaviour/*.txt, described in its README.md)
// read as the C++ harnesses read them, and run in the page: each row as a person's key, click
// or look, through Playwright. The controls are found by the templates' order, which the page
// keeps (behaviour_templates.json, printed from res/ by the native build).
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';

import {openCalculator} from './harness.mjs';

// Each verb: the words it takes, and whether a text (the rest of the line) follows them.
const kVerbs = {
  'type': [1, true], 'press': [1, false], 'click': [1, false], 'right-click-background': [0, false],
  'close': [0, false], 'undo': [0, false], 'choose': [1, false], 'expect-caption': [0, true],
  'expect-focus': [1, false], 'expect-text': [1, true], 'expect-checked': [1, false],
  'expect-unchecked': [1, false], 'expect-menu': [1, true], 'expect-system-menu': [0, false],
  'expect-no-system-menu': [0, false], 'expect-running': [0, false], 'expect-ended': [1, false],
};

const kKeys = {Enter: 'Enter', Escape: 'Escape', Tab: 'Tab', ShiftTab: 'Shift+Tab',
  AltSpace: 'Alt+Space', AltF4: 'Alt+F4', ContextMenu: 'Shift+F10'};

// The numbers of res/resource.h's names, and the framework's.
export function behaviourNames(resourceHeader) {
  const names = {IDOK: 1, IDCANCEL: 2, IDC_STATIC: -1, SC_CLOSE: 0xF060};
  for (const line of readFileSync(resourceHeader, 'utf8').split('\n')) {
    const match = /^#define\s+(\w+)\s+(0x[0-9a-fA-F]+|-?\d+)\s*$/.exec(line);
    if (match) names[match[1]] = Number(match[2]);
  }
  return names;
}

// `NAME`, `NAME+N` or a number; undefined for a name no one defines.
function resolve(word, names) {
  const [name, offset] = word.split('+');
  const base = /^\d+$/.test(name) ? Number(name) : names[name];
  return base === undefined ? undefined : base + Number(offset || 0);
}

// Reads a table: {file, cases: [{name, line, notOn, rows}]}; a fault of the file throws.
export function readBehaviourTable(file, names) {
  const table = {file: path.basename(file), cases: []};
  const fail = (line, what) => {
    throw new Error(`${table.file}:${line}: ${what}`);
  };
  let blocks = [];
  readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
    const line = index + 1;
    const text = raw.replace(/\r$/, '').replace(/^ +/, '');
    if (text === '' || text.startsWith('#')) return;
    const space = text.indexOf(' ');
    const verb = space < 0 ? text : text.slice(0, space);
    const rest = space < 0 ? '' : text.slice(space + 1);
    if (verb === 'case') {
      if (blocks.length > 0) fail(line, 'an `in` block of the case before is not ended');
      table.cases.push({name: rest, line, notOn: [], rows: []});
      return;
    }
    const current = table.cases.at(-1);
    if (!current) fail(line, 'a row before the first case');
    if (verb === 'not-on') {
      current.notOn.push(...rest.split(' --')[0].split(/\s+/).filter(Boolean));
      return;
    }
    const rows = blocks.length > 0 ? blocks.at(-1) : current.rows;
    if (verb === 'in') {
      const opens = resolve(rest, names);
      if (rows.length === 0 || opens === undefined) fail(line, '`in` needs a template and an action');
      rows.at(-1).opens = opens;
      rows.at(-1).block = [];
      blocks.push(rows.at(-1).block);
      return;
    }
    if (verb === 'end') {
      if (blocks.length === 0) fail(line, '`end` without `in`');
      blocks.pop();
      return;
    }
    const shape = kVerbs[verb];
    if (!shape) fail(line, `unknown row \`${verb}\``);
    const [count, takesText] = shape;
    let words;
    if (takesText) {
      words = [];
      let tail = rest;
      for (let i = 0; i < count; ++i) {
        const end = tail.indexOf(' ');
        words.push(end < 0 ? tail : tail.slice(0, end));
        tail = end < 0 ? '' : tail.slice(end + 1);
      }
      words.push(tail.replaceAll('\\t', '\t'));
    } else {
      words = rest.split(/\s+/).filter(Boolean);
      if (words.length !== count) fail(line, `\`${verb}\` takes ${count} words`);
    }
    rows.push({line, verb, words});
  });
  if (blocks.length > 0) throw new Error(`${table.file}: an \`in\` block is not ended`);
  return table;
}

// What the page shows of a menu, and the choice it gets: watched in the page itself, so that a
// menu is seen however short a time it is open. Each menu is counted, its entries kept, and it
// is closed with the pending choice (the entry showing that text), or with none.
function watchMenus() {
  const watch = {menus: 0, entries: [], choice: null};
  window.behaviourWatch = watch;
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const node of change.addedNodes) {
        if (!(node instanceof HTMLElement) || !node.classList.contains('vn-menu')) continue;
        ++watch.menus;
        const items = [...node.querySelectorAll('.vn-menu-item')];
        watch.entries = items.map((item) => ({text: item.firstElementChild.textContent,
          enabled: item.getAttribute('aria-disabled') !== 'true'}));
        const choice = watch.choice;
        watch.choice = null;
        const chosen = items.find((item) => item.firstElementChild.textContent === choice);
        if (chosen) {
          chosen.click();
        } else {
          node.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
        }
      }
    }
  }).observe(document.body, {childList: true, subtree: true});
}

// Runs the cases of `table` on `page`, the site at `url`. `vocabulary` holds the templates'
// controls, the strings and the names.
export class WebBehaviour {
  constructor(page, url, vocabulary) {
    this.page = page;
    this.url = url;
    this.templates = vocabulary.templates;
    this.strings = vocabulary.strings;
    this.names = vocabulary.names;
    // The entries a `choose` row names by command, by the texts they show: the face's own
    // Close, and the calculator's.
    this.menuTexts = {
      [this.names.SC_CLOSE]: '閉じる(&C)',
      [this.names.ID_SYS_ABOUT]: this.strings[this.names.IDS_ABOUT_MENU],
      [this.names.ID_SYS_PLANNER]: this.strings[this.names.IDS_PLANNER_MENU],
      [this.names.ID_SYS_INFER]: this.strings[this.names.IDS_INFER_MENU],
    };
  }

  async runCase(c, file) {
    const page = this.page;
    await openCalculator(page, this.url);
    await page.evaluate(watchMenus);
    await page.evaluate(() => {
      document.querySelector('.vn-window').dataset.behaviourDepth = '1';
    });
    this.depth = 1;
    this.file = file;
    await this.run(c.rows);
  }

  window() {
    return this.page.locator(`.vn-window[data-behaviour-depth="${this.depth}"]`);
  }

  number(word) {
    return resolve(word, this.names);
  }

  // The box of the control `id` of the running dialog: the page places the controls in the
  // template's order (readers' own labels aside).
  async box(id) {
    const caption = await this.window().locator('.vn-caption').textContent();
    const template = Object.values(this.templates).find((t) => t.caption === caption);
    assert.ok(template, `no template for the caption ${caption}`);
    const index = template.controls.indexOf(id);
    assert.ok(index >= 0, `no control ${id}`);
    return this.window().locator('.vn-client > :not(.vn-reader-only)').nth(index);
  }

  async run(rows) {
    for (const row of rows) {
      try {
        await this.row(row);
      } catch (error) {
        error.message = `${this.file}:${row.line}: ${row.verb}: ${error.message}`;
        throw error;
      }
    }
  }

  // Polls `read` until `holds` says yes or two seconds have passed; returns the last reading.
  async until(read, holds) {
    const end = Date.now() + 2000;
    for (;;) {
      const value = await read();
      if (holds(value) || Date.now() > end) return value;
      await this.page.waitForTimeout(20);
    }
  }

  async ended() {
    if (this.depth === 1) return this.page.locator('#vn-ended').isVisible();
    return (await this.window().count()) === 0;
  }

  async focusId() {
    return this.window().evaluate((frame) => {
      const boxes = [...frame.querySelector('.vn-client').children]
          .filter((e) => !e.classList.contains('vn-reader-only'));
      return boxes.findIndex((b) => b.contains(document.activeElement));
    }).then(async (index) => {
      if (index < 0) return null;
      const caption = await this.window().locator('.vn-caption').textContent();
      return Object.values(this.templates).find((t) => t.caption === caption).controls[index];
    });
  }

  async text(id) {
    return (await this.box(id)).evaluate((box) => {
      const input = box.querySelector('input[type="text"]') || (box.matches('input') ? box : null);
      if (input) return input.value;
      const caption = box.matches('.vn-check') ? box.querySelector('span') : box;
      return caption.textContent;
    });
  }

  async row(row) {
    const page = this.page;
    const [first, second] = row.words;
    const watch = () => page.evaluate(() => window.behaviourWatch);
    if (row.verb.startsWith('expect-')) return this.check(row, watch);
    if (row.verb === 'choose') {
      const command = this.number(first);
      const text = command === 0 ? null : this.menuTexts[command];
      assert.ok(command === 0 || text, `no entry known for ${first}`);
      await page.evaluate((shown) => {
        window.behaviourWatch.choice = shown;
      }, text === null ? null : text.replace('&', '').split('\t')[0]);
      return undefined;
    }
    this.menusBefore = (await watch()).menus;
    const windowsBefore = await page.locator('.vn-window').count();
    switch (row.verb) {
      case 'type': {
        const field = (await this.box(this.number(first))).locator('input');
        await field.focus();
        await page.keyboard.press('Control+a');
        if (second === '') {
          await page.keyboard.press('Backspace');
        } else {
          await page.keyboard.type(second);
        }
        break;
      }
      case 'press':
        await page.keyboard.press(kKeys[first]);
        break;
      case 'click': {
        const box = await this.box(this.number(first));
        const target = box.locator('button, input');
        await ((await target.count()) > 0 ? target.first() : box).click();
        break;
      }
      case 'right-click-background': {
        const client = await this.window().locator('.vn-client').boundingBox();
        await page.mouse.click(client.x + client.width - 3, client.y + client.height - 3,
                               {button: 'right'});
        break;
      }
      case 'close':
        await this.window().locator('.vn-close').click();
        break;
      case 'undo':
        await page.keyboard.press('Control+z');
        break;
      default:
        throw new Error(`no action ${row.verb}`);
    }
    // What the C++ side does with the event, it does once the page has handed it over.
    await page.waitForTimeout(30);
    if (row.opens !== undefined) {
      const opened = await this.until(() => page.locator('.vn-window').count(),
                                      (n) => n > windowsBefore);
      assert.ok(opened > windowsBefore, 'no dialog opened');
      await page.locator('.vn-window').last().evaluate((frame, depth) => {
        frame.dataset.behaviourDepth = String(depth);
      }, this.depth + 1);
      ++this.depth;
      await page.waitForFunction(
          (depth) => document.querySelector(`.vn-window[data-behaviour-depth="${depth}"]`)
              ?.contains(document.activeElement), this.depth);
      const caption = await this.window().locator('.vn-caption').textContent();
      assert.equal(this.templates[String(row.opens)].caption, caption, 'another dialog opened');
      await this.run(row.block);
      // A dialog the rows leave running is closed, as on every harness.
      if (!(await this.ended())) {
        await this.window().locator('.vn-close').click();
        await this.window().waitFor({state: 'detached'});
      }
      --this.depth;
    }
    return undefined;
  }

  async check(row, watch) {
    const [first, second] = row.words;
    switch (row.verb) {
      case 'expect-caption':
        assert.equal(await this.window().locator('.vn-caption').textContent(), first);
        break;
      case 'expect-focus': {
        const expected = first === 'none' ? null : this.number(first);
        assert.equal(await this.until(() => this.focusId(), (v) => v === expected), expected);
        break;
      }
      case 'expect-text': {
        const id = this.number(first);
        assert.equal(await this.until(() => this.text(id), (v) => v === second), second, first);
        break;
      }
      case 'expect-checked':
      case 'expect-unchecked': {
        const expected = row.verb === 'expect-checked';
        const box = (await this.box(this.number(first))).locator('input');
        assert.equal(await this.until(() => box.isChecked(), (v) => v === expected), expected);
        break;
      }
      case 'expect-menu': {
        // The page shows no command: the entry is the one that shows the command's text.
        const shown = this.menuTexts[this.number(first)].replace('&', '').split('\t')[0];
        const entry = (await watch()).entries.find((e) => e.text === shown);
        assert.ok(entry, `no entry ${shown}`);
        if (second !== '') assert.equal(second.replace('&', ''), entry.text);
        assert.ok(entry.enabled, `${first} is disabled`);
        break;
      }
      case 'expect-system-menu': {
        const menus = await this.until(async () => (await watch()).menus,
                                       (n) => n > this.menusBefore);
        assert.ok(menus > this.menusBefore, 'no system menu opened');
        break;
      }
      case 'expect-no-system-menu':
        await this.page.waitForTimeout(150);
        assert.equal((await watch()).menus, this.menusBefore, 'the system menu opened');
        break;
      case 'expect-running':
        assert.equal(await this.ended(), false, 'the dialog has ended');
        break;
      case 'expect-ended':
        // The page shows no dialog's result: an ended dialog is one whose window has gone.
        assert.equal(await this.until(() => this.ended(), (v) => v), true, 'the dialog still runs');
        break;
      default:
        throw new Error(`no check ${row.verb}`);
    }
  }
}
