// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

// Pastes into the window against Chromium's own text area, side by side: each
// paste in bench/pastes.tsv, and one step of the cursor back after 10 MB of
// words, timed until drawn, the window's figure first (its benchmark program's
// median), then a bare <textarea> of the text box's size in headless Chromium
// given the same text through the clipboard and Ctrl+V. The ratio below 1: the
// window is the quicker.
// Usage: node bench/web/paste.mjs [BENCH_WINDOW_PROGRAM [RUNS]]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { launchChromium, sharedTable } from '../../tests/web/chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const program = process.argv[2] ?? join(here, '../../build/bench/bench/dorvane_bench_window');
const runs = Number(process.argv[3] ?? 3);

const pastes = sharedTable('pastes.tsv', 3, join(here, '..'))
  .map(([name, piece, times]) => ({ name, text: piece.repeat(Number(times)) }));
const [, width, height] = readFileSync(join(here, '../../ui/U_Dorvane.ui'), 'utf8')
  .match(/name="textBox">\s*<property name="geometry"><rect><x>\d+<\/x><y>\d+<\/y><width>(\d+)<\/width><height>(\d+)</);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The window's median for one benchmark, in milliseconds.
function windowTime(name) {
  const out = execFileSync(program, [`--benchmark_filter=^${name}/`, '--benchmark_format=json'],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'ignore'] });
  const row = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  if (!row || row.error_occurred) throw new Error(`${name}: no median from ${program}`);
  return row.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[row.time_unit];
}

// In the page: from the key's press until the frame after it is drawn.
function timeNextKey() {
  window.taken = null;
  const box = document.getElementById('box');
  box.addEventListener('keydown', () => {
    const start = performance.now();
    requestAnimationFrame(() => setTimeout(() => { window.taken = performance.now() - start; }));
  }, { once: true });
}

async function textareaTime(page, text, stepBack) {
  const times = [];
  const paste = () => page.keyboard.press('KeyV', { commands: ['paste'] });
  const drawn = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
  for (let n = 0; n < runs; n += 1) {
    if (n === 0 || !stepBack) {
      await page.evaluate(() => { const box = document.getElementById('box'); box.value = ''; box.focus(); });
      await page.evaluate((t) => navigator.clipboard.writeText(t), text);
      if (stepBack) await paste();
      await drawn();
    }
    await page.evaluate(timeNextKey);
    if (stepBack) await page.keyboard.press('ArrowLeft');
    else await paste();
    await page.waitForFunction(() => window.taken !== null, { timeout: 0, polling: 50 });
    if ((await page.evaluate(() => document.getElementById('box').value.length)) !== text.length)
      throw new Error('the text area did not take the whole paste');
    times.push(await page.evaluate(() => window.taken));
  }
  return median(times);
}

const profile = mkdtempSync(join(tmpdir(), 'dorvane-paste-'));
const site = await serve(here);
const browser = await launchChromium({ args: [`--user-data-dir=${profile}`] });
try {
  await browser.defaultBrowserContext().overridePermissions(new URL(site.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${site.url}textarea.html`);
  await page.evaluate((w, h) => Object.assign(document.getElementById('box').style, { width: `${w}px`, height: `${h}px` }), width, height);
  console.log(`${'until drawn, medians'.padEnd(32)} ${'window'.padStart(9)} ${'Chromium'.padStart(9)}  window/Chromium`);
  const cases = [
    ...pastes.map(({ name, text }) => ({ name: `Paste_${name}`, text, stepBack: false })),
    { name: 'StepBack_after_10MB_of_words', text: pastes.find((p) => p.name === '10MB_of_words').text, stepBack: true },
  ];
  for (const { name, text, stepBack } of cases) {
    // One after the other, so that both see the same machine.
    const ours = windowTime(name);
    const theirs = await textareaTime(page, text, stepBack);
    console.log(`${name.padEnd(32)} ${ours.toFixed(0).padStart(6)} ms ${theirs.toFixed(0).padStart(6)} ms  ${(ours / theirs).toFixed(2)}`);
  }
} finally {
  await browser.close();
  await site.close();
  rmSync(profile, { recursive: true, force: true });
}
