// The browser build's benchmarks, in one run against baselines of the same run, headless
// chromium on the site served on localhost:
//   1. the site's transfer size, compressed as the static server sends it (goal <= 150 KiB);
//   2. start-up, from navigation to the calculator's first complete frame, against a bare page
//      with the same controls in plain HTML, cold and from the service worker (goal <= 1.5x);
//   3. a press, from the Enter key to the new text on screen (goal: p95 within one frame,
//      16.7 ms), and its cost against the same arithmetic in plain JavaScript in the page;
//   4. Lighthouse's mobile profile (goal: 100 in performance, accessibility, best practices
//      and SEO).
// Usage: node web_bench.mjs SITE_DIR   Exit status: 0 every goal met, 1 a goal missed.
import {execFile} from 'node:child_process';
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import {gzipSync} from 'node:zlib';

import {chromium} from '../../tests/web/node_modules/playwright-core/index.mjs';
import {serveSite} from '../../tests/web/lib/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kChromium = process.env.VARNODEL_CHROMIUM || '/usr/bin/chromium';
const kRuns = Number(process.env.BENCH_REPETITIONS || 10);
const kPresses = 200;
let status = 0;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) =>
  [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.ceil(values.length * p) - 1)];
const verdict = (met) => {
  if (!met) status = 1;
  return met ? 'met' : 'MISSED';
};

function siteFiles(dir) {
  return readdirSync(dir, {recursive: true}).map(String)
      .filter((name) => statSync(path.join(dir, name)).isFile()).sort();
}

// The page's script that notes the first complete frame: the end of the first animation frame
// once the calculator's window shows (the bare page: once its document is parsed). A frame's
// style, layout and paint run right after its animation frame callbacks, so the time is taken
// in the first task after them: both pages' layouts (and their fonts) count alike.
const kFrameProbe = () => {
  const note = () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { window.firstFrame = performance.now(); };
    channel.port2.postMessage(0);
  });
  if (location.pathname.endsWith('bare.html')) {
    document.addEventListener('DOMContentLoaded', note);
    return;
  }
  const watch = new MutationObserver(() => {
    if (document.querySelector('.vn-window:not([hidden])')) {
      watch.disconnect();
      note();
    }
  });
  watch.observe(document, {subtree: true, childList: true, attributes: true});
};

async function launch(profile) {
  const home = path.join(profile, 'home');
  return chromium.launchPersistentContext(path.join(profile, 'profile'), {
    executablePath: kChromium, headless: true, viewport: {width: 800, height: 600},
    env: {HOME: home, XDG_RUNTIME_DIR: profile, DBUS_SESSION_BUS_ADDRESS: 'disabled:',
      PATH: process.env.PATH}});
}

async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrame !== undefined);
  return page.evaluate(() => window.firstFrame);
}

async function startUp(root, url) {
  const samples = {coldProgram: [], coldBare: [], workerProgram: [], warmBare: []};
  for (let run = 0; run < kRuns; ++run) {
    for (const [kind, address] of [['Program', url], ['Bare', `${url}bare.html`]]) {
      const profile = mkdtempSync(path.join(root, 'profile-'));
      const context = await launch(profile);
      await context.addInitScript(kFrameProbe);
      const page = context.pages()[0];
      samples[`cold${kind}`].push(await firstFrame(page, address));
      if (kind === 'Program') {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        samples.workerProgram.push(await firstFrame(page, address));
      } else {
        samples.warmBare.push(await firstFrame(page, address));
      }
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    }
  }
  return samples;
}

// Presses Enter `kPresses` times on alternating requests; notes the key's time, when the
// answer was written and the frame that shows it.
async function presses(page, url, bare) {
  await page.goto(bare ? `${url}bare.html` : url);
  if (!bare) {
    await page.waitForFunction(() => document.activeElement?.closest('.vn-button'));
    await page.evaluate(() => {
      const write = VarnodelWeb.setText;
      VarnodelWeb.setText = (handle, text) => {
        write(handle, text);
        const written = performance.now();
        requestAnimationFrame((frame) => window.pressTimes.push([window.keyDown, written, frame]));
      };
    });
  }
  await page.evaluate((isBare) => {
    window.pressTimes = [];
    window.addEventListener('keydown', (event) => { window.keyDown = event.timeStamp; }, true);
    if (isBare) {
      window.addEventListener('keydown', () => {
        const written = performance.now();
        requestAnimationFrame((frame) => window.pressTimes.push([window.keyDown, written, frame]));
      });
    }
  }, bare);
  const inputs = page.locator('input');
  await inputs.nth(0).fill('1');
  await inputs.nth(1).fill('319');
  for (let press = 0; press < kPresses; ++press) {
    await inputs.nth(2).fill(String(100 + press));
    await inputs.nth(2).press('Enter');
    await page.waitForFunction((count) => window.pressTimes.length >= count, press + 1);
  }
  return page.evaluate(() => window.pressTimes);
}

async function lighthouse(url, root) {
  const profile = mkdtempSync(path.join(root, 'lighthouse-'));
  const {stdout} = await promisify(execFile)(path.join(here, 'node_modules', '.bin', 'lighthouse'), [
    url, `--chrome-path=${kChromium}`,
    `--chrome-flags=--headless=new --no-sandbox --user-data-dir=${profile}`,
    '--only-categories=performance,accessibility,best-practices,seo', '--output=json', '--quiet',
  ], {env: {...process.env, HOME: profile}, maxBuffer: 1 << 28});
  rmSync(profile, {recursive: true, force: true});
  return JSON.parse(stdout).categories;
}

const siteDir = path.resolve(process.argv[2]);
const root = mkdtempSync(path.join(os.tmpdir(), 'varnodel-web-bench-'));
const served = path.join(root, 'site');
cpSync(siteDir, served, {recursive: true});
for (const name of ['bare.html', 'bare.js']) cpSync(path.join(here, name), path.join(served, name));
const site = await serveSite(served);
try {
  console.log('== The site\'s transfer size, gzip -9 as the server sends it (goal: <= 150 KiB)');
  let raw = 0;
  let sent = 0;
  for (const name of siteFiles(siteDir)) {
    const bytes = readFileSync(path.join(siteDir, name));
    raw += bytes.length;
    sent += name.endsWith('.png') ? bytes.length : gzipSync(bytes, {level: 9}).length;
  }
  console.log('| site | files | sent | goal |\n|---|---|---|---|');
  console.log(`| ${(raw / 1024).toFixed(1)} KiB | ${siteFiles(siteDir).length} | ` +
              `${(sent / 1024).toFixed(1)} KiB | ${verdict(sent <= 150 * 1024)} |`);

  console.log(`\n== Start-up to the first complete frame, median of ${kRuns} (goal: <= 1.5 x the ` +
              'bare page)');
  const s = await startUp(root, site.url);
  console.log('| load | calculator | bare page | ratio | goal |\n|---|---|---|---|---|');
  for (const [name, program, bare] of [['cold', s.coldProgram, s.coldBare],
    ['from the service worker (bare: warm)', s.workerProgram, s.warmBare]]) {
    const ratio = median(program) / median(bare);
    console.log(`| ${name} | ${median(program).toFixed(1)} ms | ${median(bare).toFixed(1)} ms | ` +
                `${ratio.toFixed(2)} | ${verdict(ratio <= 1.5)} |`);
  }

  console.log(`\n== A press, Enter to the new text on screen, ${kPresses} presses (goal: p95 <= ` +
              '16.7 ms)');
  const profile = mkdtempSync(path.join(root, 'press-'));
  const context = await launch(profile);
  const program = await presses(context.pages()[0], site.url, false);
  const bare = await presses(context.pages()[0], site.url, true);
  await context.close();
  const onScreen = program.map(([down, , frame]) => frame - down);
  const cost = (times) => median(times.map(([down, written]) => written - down));
  const p95 = percentile(onScreen, 0.95);
  console.log('| measure | calculator | plain JavaScript | ratio | goal |\n|---|---|---|---|---|');
  console.log(`| key to frame, p95 | ${p95.toFixed(2)} ms | ` +
              `${percentile(bare.map(([down, , frame]) => frame - down), 0.95).toFixed(2)} ms | | ` +
              `${verdict(p95 <= 16.7)} |`);
  console.log(`| key to text written, median | ${cost(program).toFixed(3)} ms | ` +
              `${cost(bare).toFixed(3)} ms | ${(cost(program) / Math.max(cost(bare), 0.001))
                  .toFixed(1)} | |`);

  console.log('\n== Lighthouse 12.2.3, mobile profile (goal: 100 in each)');
  const categories = await lighthouse(site.url, root);
  console.log('| category | score | goal |\n|---|---|---|');
  for (const category of Object.values(categories)) {
    const score = Math.round(category.score * 100);
    console.log(`| ${category.title} | ${score} | ${verdict(score === 100)} |`);
  }
} finally {
  site.server.closeAllConnections();
  site.server.close();
  rmSync(root, {recursive: true, force: true});
}
process.exit(status);
