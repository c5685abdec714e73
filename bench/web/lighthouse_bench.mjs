// Lighthouse's audit of the site with its mobile profile (its default: a phone's screen, a slow
// network and processor simulated), in Debian's chromium, the site served on localhost by the
// browser tests' server. Prints the four scores with the audits that cost them points.
// Usage: node lighthouse_bench.mjs (VARNODEL_SITE_DIR: the site; VARNODEL_CHROMIUM: chromium).
// Exit status: 0 when every score is 100, 1 when one is lower.
import {mkdirSync, mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import {serveSite} from '../../tests/web/lib/server.mjs';

const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kGoal = 100;

const scratch = mkdtempSync(path.join(os.tmpdir(), 'varnodel-lighthouse-'));
mkdirSync(path.join(scratch, 'profile'));
const site = await serveSite(process.env.VARNODEL_SITE_DIR);
let chrome = null;
let status = 0;
try {
  chrome = await chromeLauncher.launch({
    chromePath: process.env.VARNODEL_CHROMIUM || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-first-run', '--no-default-browser-check',
      '--disable-breakpad', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    userDataDir: path.join(scratch, 'profile'),
    envVars: {HOME: scratch, XDG_RUNTIME_DIR: scratch, DBUS_SESSION_BUS_ADDRESS: 'disabled:',
      PATH: process.env.PATH, LANG: 'ja_JP.UTF-8'},
  });
  const result = await lighthouse(site.url, {port: chrome.port, output: 'json', logLevel: 'error',
    onlyCategories: kCategories});
  const {categories, audits} = result.lhr;
  console.log(`== Lighthouse, mobile profile (goal: ${kGoal} in each category)`);
  console.log('| category | score | goal |');
  console.log('|---|---|---|');
  for (const id of kCategories) {
    const score = Math.round(categories[id].score * 100);
    if (score < kGoal) status = 1;
    console.log(`| ${categories[id].title} | ${score} | ${score >= kGoal ? 'met' : 'MISSED'} |`);
  }
  const short = Object.values(audits).filter((audit) => audit.score !== null &&
      audit.score < 1 && !['informative', 'manual', 'notApplicable'].includes(audit.scoreDisplayMode));
  for (const audit of short) {
    console.log(`audit below full marks: ${audit.id} ${audit.score} ${audit.displayValue || ''}`);
  }
} finally {
  if (chrome) await chrome.kill();
  site.server.closeAllConnections();
  site.server.close();
  rmSync(scratch, {recursive: true, force: true});
}
process.exit(status);
