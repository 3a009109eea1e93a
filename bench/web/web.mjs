// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The web page's figures: cold loads against a bare page (first paint and
// ready to play), what it sends over the wire gzipped, and the Solve click.
// Usage: node bench/web/web.mjs [SITE_FOLDER [RUNS]]   (the site: build/emscripten/site)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serve } from '../../web/serve.mjs';
import { launchChromium } from '../../tests/web/chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const site = process.argv[2] ?? join(here, '../../build/emscripten/site');
const runs = Number(process.argv[3] ?? 21);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * q))];
const ms = (value) => `${value.toFixed(1)} ms`;

// What a first visit fetches, and its size gzipped.
function sizes() {
  const files = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else files.push(path);
    }
  };
  walk(site);
  const rows = files.map((path) => {
    const body = readFileSync(path);
    return { file: relative(site, path), bytes: body.length, gzipped: gzipSync(body, { level: 9 }).length };
  });
  console.log('Transfer size (gzip -9):');
  for (const row of rows) console.log(`  ${row.file.padEnd(22)} ${String(row.bytes).padStart(7)} B  ${String(row.gzipped).padStart(6)} B gzipped`);
  const total = rows.reduce((sum, row) => ({ bytes: sum.bytes + row.bytes, gzipped: sum.gzipped + row.gzipped }), { bytes: 0, gzipped: 0 });
  console.log(`  ${'all'.padEnd(22)} ${String(total.bytes).padStart(7)} B  ${String(total.gzipped).padStart(6)} B gzipped`);
}

// Records when the page says it is ready to play (or, for the bare page, loaded).
function watchReady() {
  window.benchReady = null;
  new MutationObserver(() => {
    if (document.documentElement.dataset.state === 'ready' && window.benchReady === null) window.benchReady = performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
  addEventListener('load', () => {
    if (!document.getElementById('Form1')) window.benchReady = performance.now();
  });
}

async function coldLoad(browser, url) {
  const context = await browser.createBrowserContext(); // nothing cached, no service worker
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(watchReady);
  await page.goto(url);
  await page.waitForFunction(() => window.benchReady !== null);
  await page.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0);
  const figures = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-paint')[0].startTime,
    ready: window.benchReady,
  }));
  await context.close();
  return figures;
}

async function solveClicks(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const times = await page.evaluate((count) => {
    const solve = document.getElementById('SolveBtn');
    const reset = document.getElementById('ResetBtn');
    const taken = [];
    for (let n = 0; n < count; n += 1) {
      reset.click();
      const start = performance.now();
      solve.click();
      taken.push(performance.now() - start);
    }
    return taken;
  }, 200);
  await page.close();
  return times;
}

sizes();
const game = await serve(site);
const bare = await serve(here);
const browser = await launchChromium();
try {
  const loads = { bare: [], game: [] };
  await coldLoad(browser, `${bare.url}bare.html`); // the browser's own start-up, not counted
  for (let n = 0; n < runs; n += 1) {
    // Taking turns, so both see the same machine.
    loads.bare.push(await coldLoad(browser, `${bare.url}bare.html`));
    loads.game.push(await coldLoad(browser, game.url));
  }
  console.log(`Cold loads, medians of ${runs} each, taking turns:`);
  for (const [name, list] of Object.entries(loads)) {
    console.log(`  ${name.padEnd(5)} first paint ${ms(median(list.map((f) => f.paint)))}, ready ${ms(median(list.map((f) => f.ready)))}`);
  }
  const later = loads.game.map((f, n) => f.ready - loads.bare[n].ready);
  console.log(`  game ready after the bare page loaded: median ${ms(median(later))}, 90th percentile ${ms(quantile(later, 0.9))}`);
  // The bare page is loaded before it is first painted; the game's scripts run after its first frame.
  const afterPaint = loads.game.map((f, n) => f.ready - loads.bare[n].paint);
  console.log(`  game ready after the bare page's first paint: median ${ms(median(afterPaint))}, 90th percentile ${ms(quantile(afterPaint, 0.9))}`);
  const solve = await solveClicks(browser, game.url);
  console.log(`Solve click (200 clicks, a Reset before each): median ${solve.length && median(solve).toFixed(3)} ms, ` +
    `90th percentile ${quantile(solve, 0.9).toFixed(3)} ms, slowest ${Math.max(...solve).toFixed(3)} ms`);
} finally {
  await browser.close();
  await game.close();
  await bare.close();
}
