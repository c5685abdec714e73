// The browser build's benchmarks, in one run against baselines of the same run, headless
// chromium on the site served on localhost:
//   1. the site's transfer size, compressed as the static server sends it (goal <= 150 KiB);
//   2. start-up against a bare page with the same controls in plain HTML, in one interleaved
//      run, cold and from the service worker, at normal and 4 x throttled CPU: from navigation
//      to the calculator's first complete frame (goal <= 1.1x), and to the first answer on
//      screen of a press made as soon as the page takes one (goal <= 1.5x);
//   3. a press, from the Enter key to the new text on screen (goal: p95 within one frame,
//      16.7 ms), and its cost against the same arithmetic in plain JavaScript in the page;
//   4. Lighthouse's mobile profile (goal: 100 in performance, accessibility, best practices
//      and SEO).
// Usage: node web_bench.mjs SITE_DIR   Exit status: 0 every goal met, 1 a goal missed, 2 could not
// run (a page that never reports its times, within 30 s each).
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
// Single loads spread widely (some 20 ms at 4 x CPU, where the bare page takes about 100 ms), so
// the start-up takes the median of 30 loads of each page unless BENCH_REPETITIONS says otherwise.
const kRuns = Number(process.env.BENCH_REPETITIONS || 30);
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
// It then makes a press as soon as the page takes one: 1/319 over 319 draws typed into the
// fields and "enter" pressed, as soon as the window shows (the bare page: once its script has
// run, which it needs to answer); the first answer is the end of the first frame that shows
// 63.27 in the percentage field (not of the frame after it): the frame after the field is given
// that text, as the probe sees it given (a field's value set, whichever field it is). The probe
// does not look for it in every frame: an animation frame callback asked for at each frame
// makes the page draw a frame at each vsync while the program starts (some 4 ms of the main
// thread each at 4 x CPU), work that neither page does on its own.
// Both times are sent on the console when known: waiting for them with Playwright's
// waitForFunction would evaluate its injected script (some 30 ms of the main thread at 4 x CPU)
// in the page while the calculator's program starts, a cost the bare page, which has answered
// before its load event, never pays.
const kFrameProbe = () => {
  const report = () => {
    if (window.firstFrame !== undefined && window.firstAnswer !== undefined) {
      console.debug(`varnodel-bench ${window.firstFrame} ${window.firstAnswer}`);
    }
  };
  const afterFrame = (then) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then(performance.now());
    channel.port2.postMessage(0);
  });
  const field = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    ...field,
    set(text) {
      field.set.call(this, text);
      if (text === '63.27' && window.answerWritten === undefined) {
        window.answerWritten = true;
        afterFrame((time) => {
          window.firstAnswer = time;
          report();
        });
      }
    },
  });
  const press = () => {
    const inputs = document.querySelectorAll('.vn-window input');
    ['1', '319', '319', ''].forEach((text, i) => { inputs[i].value = text; });
    document.querySelector('.vn-window .vn-client button').click();
  };
  const shown = () => {
    afterFrame((time) => {
      window.firstFrame = time;
      report();
    });
    press();
  };
  if (location.pathname.endsWith('bare.html')) {
    document.addEventListener('DOMContentLoaded', shown);
    return;
  }
  // Shown once the window is there with its button and its four fields (the parser may have
  // inserted only part of it when a pre-rendered window shows as the page is parsed). Only
  // `hidden` is watched among the attributes: the page's writes to its boxes' styles queue no
  // work for the probe.
  const watch = new MutationObserver(() => {
    const shownWindow = '.vn-window:not([hidden])';
    if (document.querySelector(`${shownWindow} .vn-client button`) &&
        document.querySelectorAll(`${shownWindow} input`).length === 4) {
      watch.disconnect();
      shown();
    }
  });
  watch.observe(document, {subtree: true, childList: true, attributeFilter: ['hidden']});
};

async function launch(profile) {
  const home = path.join(profile, 'home');
  return chromium.launchPersistentContext(path.join(profile, 'profile'), {
    executablePath: kChromium, headless: true, viewport: {width: 800, height: 600},
    env: {HOME: home, XDG_RUNTIME_DIR: profile, DBUS_SESSION_BUS_ADDRESS: 'disabled:',
      PATH: process.env.PATH}});
}

// Loads `url`: its first frame and its first answer, in ms from navigation, as the probe
// reports them (within 30 s); then waits for the page's load event.
async function firstFrame(page, url) {
  let timer;
  const reported = new Promise((resolve, reject) => {
    const listen = (message) => {
      const [tag, frame, answer] = message.text().split(' ');
      if (tag !== 'varnodel-bench') return;
      page.off('console', listen);
      clearTimeout(timer);
      resolve({frame: Number(frame), answer: Number(answer)});
    };
    page.on('console', listen);
    timer = setTimeout(() => {
      page.off('console', listen);
      reject(new Error(`${url}: no first frame and first answer within 30 s`));
    }, 30000);
  });
  await page.goto(url);
  return reported;
}

const kCpuRates = [1, 4];

// Each run loads the calculator and the bare page in turn, at each CPU rate, each in a profile
// of its own: once cold, then again (the calculator from its service worker, the bare page
// from the HTTP cache). samples[`${load} ${cpu}`][kind] holds {frame, answer} of each run.
async function startUp(root, url) {
  const samples = {};
  for (let run = 0; run < kRuns; ++run) {
    for (const cpu of kCpuRates) {
      for (const [kind, address] of [['program', url], ['bare', `${url}bare.html`]]) {
        const profile = mkdtempSync(path.join(root, 'profile-'));
        const context = await launch(profile);
        await context.addInitScript(kFrameProbe);
        const page = context.pages()[0];
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: cpu});
        const add = (load, sample) => {
          const entry = samples[`${load} ${cpu}`] ||= {program: [], bare: []};
          entry[kind].push(sample);
        };
        add('cold', await firstFrame(page, address));
        if (kind === 'program') {
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        }
        add('warm', await firstFrame(page, address));
        await context.close();
        rmSync(profile, {recursive: true, force: true});
      }
    }
  }
  return samples;
}

// Presses Enter `kPresses` times on alternating requests; notes the key's time, when the
// answer was written and the frame that shows it.
async function presses(page, url, bare) {
  await page.goto(bare ? `${url}bare.html` : url);
  if (!bare) {
    await page.waitForFunction(() => document.getElementById('vn-first-frame') === null &&
                                     document.activeElement?.closest('.vn-button'));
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
// The bare page takes the site's style sheets as files (the site's page has them inline).
for (const source of ['platform/web/varnodel_web.css', 'res/web/site.css']) {
  cpSync(path.join(here, '..', '..', source), path.join(served, path.basename(source)));
}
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

  console.log(`\n== Start-up against the bare page, median of ${kRuns}, interleaved (goals: ` +
              'first frame <= 1.1 x, first answer <= 1.5 x)');
  const s = await startUp(root, site.url);
  console.log('| load | CPU | first frame | bare page | ratio | goal | first answer | bare page | ' +
              'ratio | goal |\n|---|---|---|---|---|---|---|---|---|---|');
  for (const load of ['cold', 'warm']) {
    for (const cpu of kCpuRates) {
      const {program, bare} = s[`${load} ${cpu}`];
      const cells = [];
      for (const [measure, goal] of [['frame', 1.1], ['answer', 1.5]]) {
        const mine = median(program.map((sample) => sample[measure]));
        const theirs = median(bare.map((sample) => sample[measure]));
        cells.push(`${mine.toFixed(1)} ms | ${theirs.toFixed(1)} ms | ` +
                   `${(mine / theirs).toFixed(2)} | ${verdict(mine / theirs <= goal)}`);
      }
      const name = load === 'cold' ? 'cold' : 'from the service worker (bare: HTTP cache)';
      console.log(`| ${name} | x${cpu} | ${cells.join(' | ')} |`);
    }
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
} catch (error) {
  // Not a missed goal: the bench could not run (web.sh reports status 2).
  console.error(`web_bench: ${error.message}`);
  status = 2;
} finally {
  site.server.closeAllConnections();
  site.server.close();
  rmSync(root, {recursive: true, force: true});
}
process.exit(status);
