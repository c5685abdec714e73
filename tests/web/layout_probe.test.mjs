// The layout probe: the page and the Qt backend place every control of the calculator, the
// About box, the planner and 設定判別 at the same pixels for the same base units, and both at
// the face's plan (PlanDialog). Qt runs the dialogs offscreen at three screen DPIs, which give
// its fonts three sets of base units (layout_probe qt); the page then runs at the desktop's
// width with the measurement of its template fonts fixed at Qt's units, so that it lays the wide
// templates out with exactly those, and once more with its own measurement, against the plan
// at its own units (layout_probe plan). Every rectangle (x, y, width, height) and every client
// size must match; the table of what was compared is printed and saved as layout-probe.txt.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';

import {openCalculator, openSite, screenshotPath} from './lib/harness.mjs';

const kProbe = process.env.VARNODEL_LAYOUT_PROBE;
// Qt's screen DPIs: the fonts' own size at 96, and larger and smaller ones.
const kDpis = [96, 120, 72];
// Wide enough for the widest window at 120 dpi: no window is scaled down.
const kWideDesktop = {viewport: {width: 1600, height: 1200}};
// The dialogs as the probe names them, and the system menu's key that opens each over the
// calculator.
const kOpenedFromMenu = {about: 'a', planner: 'p', infer: 'i'};
// The templates' identifiers, by the probe's names.
const kIds = {calculator: 102, about: 100, planner: 104, infer: 106};

// The probe's JSON for `args`; a Qt run gets a HOME, runtime folder and platform configuration
// of its own (a screen of `dpi` logical DPI) and no session bus.
function probe(args, dpi = 96) {
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnodel-layout-probe-'));
  try {
    const home = path.join(scratch, 'home');
    const runtime = path.join(scratch, 'runtime');
    mkdirSync(home);
    mkdirSync(runtime, {mode: 0o700});
    const config = path.join(scratch, 'screen.json');
    writeFileSync(config, JSON.stringify({screens: [{name: 'probe', x: 0, y: 0, width: 1920,
      height: 1200, logicalDpi: dpi, logicalBaseDpi: dpi, dpr: 1}]}));
    const out = execFileSync(kProbe, args, {encoding: 'utf8', env: {PATH: process.env.PATH,
      HOME: home, XDG_RUNTIME_DIR: runtime, XDG_CONFIG_HOME: path.join(home, '.config'),
      XDG_CACHE_HOME: path.join(home, '.cache'), DBUS_SESSION_BUS_ADDRESS: 'disabled:',
      LANG: 'C.UTF-8', QT_QPA_PLATFORM: `offscreen:configfile=${config}`}});
    return JSON.parse(out).dialogs;
  } finally {
    rmSync(scratch, {recursive: true, force: true});
  }
}

// Fixes the page's measurement of a template font's base units at `units` ({face: [cx, cy]}):
// the line of the 52 letters the page measures answers as wide as 52 letters of cx px each and
// cy px high. Run before the page's scripts.
function fixBaseUnits(units) {
  const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
  const measure = Element.prototype.getBoundingClientRect;
  Element.prototype.getBoundingClientRect = function getBoundingClientRect() {
    const box = measure.call(this);
    if (this.textContent !== letters || this.style.visibility !== 'hidden') return box;
    const face = this.style.fontFamily.split(',')[0].trim().replace(/^"(.*)"$/, '$1');
    if (!(face in units)) return box;
    const [cx, cy] = units[face];
    return new DOMRect(box.x, box.y, 52 * cx, cy);
  };
}

// The client size, the base units the page took and each control's box (template order:
// every child of the client but the screen reader's own labels) of the dialog `dialog`, in CSS
// px of the window before any scaling.
async function placedOnPage(dialog) {
  return dialog.evaluate((frame) => {
    const client = frame.querySelector('.vn-client');
    const boxes = [...client.children].filter((e) => !e.classList.contains('vn-reader-only'));
    const units = VarnodelLayout.baseUnits(client.style.font);
    return {units: [units.cx, units.cy], size: [client.offsetWidth, client.offsetHeight],
      controls: boxes.map((box) => (box.offsetParent === client ?
        [box.offsetLeft, box.offsetTop, box.offsetWidth, box.offsetHeight] : null))};
  });
}

// Opens the calculator in `page`, then each of the other dialogs over it, and returns where
// the page placed the controls of each, by the probe's names.
async function layOutOnPage(page, url, shots) {
  await openCalculator(page, url);
  const calculator = page.getByRole('dialog', {name: 'Varnodel', exact: true});
  const placed = {calculator: await placedOnPage(calculator)};
  await page.screenshot({path: screenshotPath(`${shots}-calculator.png`)});
  for (const [name, key] of Object.entries(kOpenedFromMenu)) {
    await page.keyboard.press('Shift+F10');
    await page.getByRole('menu').waitFor();
    await page.keyboard.press(key);
    const dialog = page.locator('.vn-window[role="dialog"]:not([inert])');
    await page.waitForFunction(() => document.querySelectorAll('.vn-window[role="dialog"]')
        .length === 2);
    placed[name] = await placedOnPage(dialog);
    await page.screenshot({path: screenshotPath(`${shots}-${name}.png`)});
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.vn-window[role="dialog"]')
        .length === 1);
  }
  return placed;
}

const kCoordinates = ['x', 'y', 'width', 'height'];

// Compares every backend's rectangles of `dialog` with its plan; returns the number of
// coordinates compared and the mismatches, each said in full.
function compare(what, dialog, backends) {
  const mismatches = [];
  let coordinates = 0;
  const plan = dialog.plan;
  for (const [backend, placed] of Object.entries(backends)) {
    if (placed.units && `${placed.units}` !== `${dialog.units}`) {
      mismatches.push(`${what} ${dialog.name}: ${backend}'s base units ${placed.units}, the ` +
                      `plan's ${dialog.units}`);
    }
    plan.size.forEach((value, k) => {
      coordinates += 1;
      if (placed.size[k] !== value) {
        mismatches.push(`${what} ${dialog.name} client ${['width', 'height'][k]}: plan ` +
                        `${value}, ${backend} ${placed.size[k]}`);
      }
    });
    if (placed.controls.length !== plan.controls.length) {
      mismatches.push(`${what} ${dialog.name}: ${backend} has ${placed.controls.length} ` +
                      `controls, the plan ${plan.controls.length}`);
      continue;
    }
    plan.controls.forEach((rect, i) => {
      const got = placed.controls[i];
      rect.forEach((value, k) => {
        coordinates += 1;
        if (got === null || got[k] !== value) {
          mismatches.push(`${what} ${dialog.name} control ${i} ${kCoordinates[k]}: plan ` +
                          `${value}, ${backend} ${got === null ? 'not placed' : got[k]}`);
        }
      });
    });
  }
  return {coordinates, mismatches};
}

describe('the layout probe: the page and Qt place every control at the plan\'s pixels', () => {
  let session;
  const table = [];

  before(async () => {
    assert.ok(kProbe, 'VARNODEL_LAYOUT_PROBE names the probe program');
    session = await openSite(kWideDesktop);
  });
  after(async () => {
    const lines = ['set          dialog      units  backends  controls  coordinates  mismatches',
      ...table.map((row) => [row.set.padEnd(12), row.dialog.padEnd(11), row.units.padEnd(6),
        row.backends.padEnd(9), String(row.controls).padStart(8),
        String(row.coordinates).padStart(12), String(row.mismatches).padStart(11)].join(' '))];
    writeFileSync(screenshotPath('layout-probe.txt'), `${lines.join('\n')}\n`);
    console.log(lines.map((line) => `# ${line}`).join('\n'));
    await session?.close();
  });

  // Lays the dialogs out in a page of its own, its base units fixed at `units` ({face: [cx, cy]};
  // null: its own), and compares each backend's places with the plans of `dialogsOf(placed)`,
  // the probe's dialogs for what the page placed.
  async function probePage(set, units, dialogsOf) {
    const page = await session.context.newPage();
    let placed;
    try {
      if (units !== null) await page.addInitScript(fixBaseUnits, units);
      placed = await layOutOnPage(page, session.url, `layout-probe-${set.replace(/ /g, '-')}`);
    } finally {
      await page.close();
    }
    const mismatches = [];
    for (const dialog of dialogsOf(placed)) {
      const backends = {web: placed[dialog.name], ...(dialog.qt ? {qt: dialog.qt} : {})};
      const result = compare(set, dialog, backends);
      mismatches.push(...result.mismatches);
      table.push({set, dialog: dialog.name, units: `${dialog.units[0]}x${dialog.units[1]}`,
        backends: Object.keys(backends).join('+'), controls: dialog.plan.controls.length,
        coordinates: result.coordinates, mismatches: result.mismatches.length});
    }
    assert.deepEqual(mismatches, []);
  }

  for (const dpi of kDpis) {
    it(`places both at the plan for Qt's base units at ${dpi} dpi`, async () => {
      const dialogs = probe(['qt'], dpi);
      assert.deepEqual(dialogs.map((d) => d.name), Object.keys(kIds));
      const units = {};
      for (const {face, units: [cx, cy]} of dialogs) {
        assert.ok(!(face in units) || `${units[face]}` === `${[cx, cy]}`,
                  `one font, one set of units: ${face}`);
        units[face] = [cx, cy];
      }
      await probePage(`qt ${dpi} dpi`, units, () => dialogs);
    });
  }

  it('places the page at the plan for its own base units', async () => {
    await probePage('page units', null, (placed) => probe(['plan', ...Object.entries(kIds)
        .flatMap(([name, id]) => [id, ...placed[name].units].map(String))]));
  });
});
