// The browser build in headless chromium, through the browser tests' harness (tests/web):
//  - start-up, from navigation to the calculator's first complete frame (its window and every
//    control in the page, the first focus given, and the frame after that painted), against a
//    bare page with the same controls in plain HTML; cold (a new profile each run) and from the
//    service worker (reloads once it keeps the site), each the median of interleaved runs;
//  - a press, from the Enter key to the first frame that shows the new text, at the 95th
//    percentile, and its cost (Enter to the text written into the field) against the same
//    arithmetic and formatting in plain JavaScript in the same page.
// Usage: node browser_bench.mjs (VARNODEL_SITE_DIR: the site; BENCH_REPETITIONS: runs).
// Prints a table; exit status 0 when every goal is met, 1 when one is missed.
import {cpSync, mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {fields, kDesktop, kSiteDir, openCalculator, openSite} from
  '../../tests/web/lib/harness.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));
const kRuns = Number(process.env.BENCH_REPETITIONS || 9);
const kPresses = 200;
const kStartupGoal = 1.5;
const kFrameMs = 1000 / 60;

// Records in window.__vnFrame the time (from navigation) of the first frame painted once the
// page holds its window and the focus is on one of its buttons.
const kMarkFrame = () => {
  const complete = () => document.querySelector('.vn-window[role="dialog"]') !== null &&
      document.activeElement?.closest('.vn-button') != null;
  let marked = false;
  const check = () => {
    if (marked || !complete()) return;
    marked = true;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { window.__vnFrame = performance.now(); };
      channel.port2.postMessage(0);
    });
  };
  new MutationObserver(check).observe(document, {childList: true, subtree: true});
  document.addEventListener('focusin', check, true);
};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)];
}

async function frameTime(page) {
  await page.waitForFunction(() => window.__vnFrame !== undefined, null, {timeout: 30000});
  return page.evaluate(() => window.__vnFrame);
}

// One cold load of `file` from `dir` in a new profile.
async function coldLoad(dir, file) {
  const session = await openSite(kDesktop, dir);
  try {
    await session.context.addInitScript(kMarkFrame);
    await session.page.goto(session.url + file);
    return await frameTime(session.page);
  } finally {
    await session.close();
  }
}

// `runs` reloads of `file` from `dir` after a first load in one profile, once the service
// worker (if the page has one) controls the page.
async function warmLoads(dir, file, runs) {
  const session = await openSite(kDesktop, dir);
  try {
    await session.context.addInitScript(kMarkFrame);
    await session.page.goto(session.url + file);
    await frameTime(session.page);
    await session.page.evaluate(async () => {
      if (await navigator.serviceWorker?.getRegistration()) await navigator.serviceWorker.ready;
    });
    const times = [];
    for (let i = 0; i < runs; ++i) {
      await session.page.reload();
      times.push(await frameTime(session.page));
    }
    const controlled = await session.page.evaluate(() => navigator.serviceWorker?.controller != null);
    return {times, controlled};
  } finally {
    await session.close();
  }
}

async function startup(bareDir) {
  const cold = {varnodel: [], bare: []};
  for (let i = 0; i < kRuns; ++i) {
    cold.varnodel.push(await coldLoad(kSiteDir, ''));
    cold.bare.push(await coldLoad(bareDir, 'bare.html'));
  }
  const warmVarnodel = await warmLoads(kSiteDir, '', kRuns);
  const warmBare = await warmLoads(bareDir, 'bare.html', kRuns);
  return {cold, warm: {varnodel: warmVarnodel.times, bare: warmBare.times},
    controlled: warmVarnodel.controlled};
}

// Presses Enter in the draws field `kPresses` times with a new draw count each time.
async function presses() {
  const session = await openSite(kDesktop);
  try {
    const {page, url} = session;
    await openCalculator(page, url);
    const f = fields(page);
    await f.numerator.fill('1');
    await f.denominator.fill('319');
    await page.evaluate(() => {
      const descriptor = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
      Object.defineProperty(HTMLInputElement.prototype, 'value', {
        configurable: true,
        get() { return descriptor.get.call(this); },
        set(text) {
          if (window.__vnPress && this === window.__vnPress.field && window.__vnPress.set === 0) {
            window.__vnPress.set = performance.now();
          }
          descriptor.set.call(this, text);
        },
      });
    });
    const latencies = [];
    const costs = [];
    for (let i = 1; i <= kPresses; ++i) {
      await f.repetitions.fill(String(100 + i));
      await f.repetitions.focus();
      await page.evaluate(() => {
        const field = [...document.querySelectorAll('input')]
            .find((input) => input.labels?.[0]?.textContent.includes('当選確率') ||
                             input.getAttribute('aria-label') === '当選確率');
        const press = {field, before: field.value, key: 0, set: 0, shown: 0};
        window.__vnPress = press;
        press.done = new Promise((resolve) => {
          window.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter') return;
            press.key = performance.now();
            const frame = () => {
              if (field.value !== press.before) {
                press.shown = performance.now();
                resolve();
              } else {
                requestAnimationFrame(frame);
              }
            };
            requestAnimationFrame(frame);
          }, {capture: true, once: true});
        });
      });
      await page.keyboard.press('Enter');
      const press = await page.evaluate(async () => {
        await window.__vnPress.done;
        const {key, set, shown} = window.__vnPress;
        return {latency: shown - key, cost: set - key};
      });
      latencies.push(press.latency);
      costs.push(press.cost);
    }
    // The same arithmetic and formatting in plain JavaScript, writing into a field of its own.
    const plain = await page.evaluate(() => {
      const out = document.createElement('input');
      const rounds = 20000;
      const start = performance.now();
      for (let i = 0; i < rounds; ++i) {
        const n = Number('1');
        const d = Number('319');
        const r = Number(String(100 + (i % 200)));
        out.value = (100 * (1 - ((d - n) / d) ** r)).toFixed(2);
      }
      return (performance.now() - start) / rounds;
    });
    return {latencies, costs, plain};
  } finally {
    await session.close();
  }
}

const bareDir = mkdtempSync(path.join(os.tmpdir(), 'varnodel-bare-'));
cpSync(path.join(kHere, 'bare.html'), path.join(bareDir, 'bare.html'));
cpSync(path.join(kSiteDir, 'icons', 'favicon-32.png'), path.join(bareDir, 'favicon-32.png'));
let status = 0;
try {
  const s = await startup(bareDir);
  const coldRatio = median(s.cold.varnodel) / median(s.cold.bare);
  const warmRatio = median(s.warm.varnodel) / median(s.warm.bare);
  console.log(`== Start-up of the site in headless chromium against a bare page (goal: at most ` +
              `${kStartupGoal} times; medians of ${kRuns} runs)`);
  console.log('| load | Varnodel | bare page | ratio | goal |');
  console.log('|---|---|---|---|---|');
  for (const [name, ratio, varnodel, bare] of [
    ['cold', coldRatio, s.cold.varnodel, s.cold.bare],
    [s.controlled ? 'from the service worker' : 'again (no service worker in control)', warmRatio,
      s.warm.varnodel, s.warm.bare]]) {
    const met = ratio <= kStartupGoal;
    if (!met) status = 1;
    console.log(`| ${name} | ${median(varnodel).toFixed(1)} ms | ${median(bare).toFixed(1)} ms | ` +
                `${ratio.toFixed(2)} | ${met ? 'met' : 'MISSED'} |`);
  }

  const p = await presses();
  const p95 = percentile(p.latencies, 0.95);
  const cost = median(p.costs);
  const met = p95 <= kFrameMs;
  if (!met) status = 1;
  console.log();
  console.log(`== A press, Enter to the new text on screen (goal: within one frame, ` +
              `${kFrameMs.toFixed(1)} ms, at the 95th percentile; ${kPresses} presses)`);
  console.log('| measure | value | goal |');
  console.log('|---|---|---|');
  console.log(`| Enter to the frame showing the text, median | ` +
              `${median(p.latencies).toFixed(2)} ms | |`);
  console.log(`| Enter to the frame showing the text, 95th percentile | ${p95.toFixed(2)} ms | ` +
              `${met ? 'met' : 'MISSED'} |`);
  console.log(`| Enter to the text written, median | ${cost.toFixed(3)} ms | |`);
  console.log(`| the same arithmetic in plain JavaScript | ${(p.plain * 1000).toFixed(2)} us | |`);
  console.log(`| press cost / plain JavaScript | ${(cost / p.plain).toFixed(0)} | |`);
} finally {
  rmSync(bareDir, {recursive: true, force: true});
}
process.exit(status);
