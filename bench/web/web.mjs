// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The web page's figures: what it sends (each file plain, gzipped and in
// brotli; a first visit counted on the wire, the service worker's requests
// included), cold loads against a bare page (first paint and ready to play),
// the longest main-thread task after ready and in the first click, the Solve
// click, and Lighthouse's mobile figures.
// Usage: node bench/web/web.mjs [SITE_FOLDER [RUNS]]   (the site: build/emscripten/site)
import { readdirSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { countingServer, launchChromium, pageReady } from '../../tests/web/chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const site = process.argv[2] ?? join(here, '../../build/emscripten/site');
const runs = Number(process.argv[3] ?? 21);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * q))];
const ms = (value) => `${value.toFixed(1)} ms`;
const column = (value, width = 7) => String(value).padStart(width);

// Each file of the site as it is and as its gzip and brotli copies (or as it is, without one).
function sizes() {
  const files = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (!/\.(gz|br)$/.test(name)) files.push(path);
    }
  };
  walk(site);
  const size = (path) => {
    try {
      return statSync(path).size;
    } catch {
      return null;
    }
  };
  const rows = files.map((path) => {
    const bytes = size(path);
    return { file: relative(site, path), bytes, gzip: size(`${path}.gz`) ?? bytes, brotli: size(`${path}.br`) ?? bytes };
  });
  console.log(`Files of the site (bytes; a file without a compressed copy goes as it is):`);
  console.log(`  ${'file'.padEnd(24)} ${column('plain')} ${column('gzip')} ${column('brotli')}`);
  for (const row of rows) console.log(`  ${row.file.padEnd(24)} ${column(row.bytes)} ${column(row.gzip)} ${column(row.brotli)}`);
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  console.log(`  ${'all'.padEnd(24)} ${column(total('bytes'))} ${column(total('gzip'))} ${column(total('brotli'))}`);
  return rows;
}

// A first visit in a fresh profile: every byte the server wrote (headers
// included) and each request, until the service worker has stored what it keeps.
async function firstVisit(browser, rows) {
  const server = await countingServer(site);
  const { requests } = server;
  const context = await browser.createBrowserContext();
  // The page's own count, as Chromium's network panel has it.
  const counted = new Map();
  try {
    const page = await context.newPage();
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => counted.set(requestId, encodedDataLength));
    await page.goto(server.url);
    await pageReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
  } finally {
    await context.close();
    await server.close();
  }
  const wire = server.bytes();
  const byPath = Object.fromEntries(rows.map((row) => [`/${row.file}`, row]));
  byPath['/'] = byPath['/index.html'];
  const bodies = (key) => requests.reduce((sum, r) => sum + (byPath[r.path]?.[key] ?? 0), 0);
  const pageBytes = [...counted.values()].reduce((a, b) => a + b, 0);
  console.log(`A first visit (fresh profile, until the service worker has stored the page):`);
  console.log(`  ${requests.length} requests: ${requests.map((r) => `${r.path} ${r.status} ${r.encoding}`).join(', ')}`);
  console.log(`  on the wire, in the codings Chromium asked for: ${wire} B, headers included`);
  console.log(`  the page's own requests as Chromium counts them (encodedDataLength): ${pageBytes} B`);
  console.log(`  the same files' bodies gzipped: ${bodies('gzip')} B, in brotli: ${bodies('brotli')} B`);
}

// Records when the page says it is ready to play (or, for the bare page, loaded).
function watchReady() {
  window.benchReady = null;
  new MutationObserver(() => {
    if (document.documentElement.dataset.state === 'ready' && window.benchReady === null) {
      window.benchReady = performance.now();
      performance.mark('bench-ready');
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
  addEventListener('load', () => {
    if (!document.getElementById('gameWindow')) window.benchReady = performance.now();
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

// The main thread's tasks in a trace: the longest after ready (until the
// service worker has stored the page and the page is idle again), and the
// longest in the player's first click (which makes the audio context and the
// sound), in ms. Long tasks (50 ms or more) as the page itself sees them too.
async function mainThread(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.benchLong = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.benchLong.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.evaluateOnNewDocument(watchReady);
  await page.tracing.start({ categories: ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
  await page.goto(url);
  await page.waitForFunction(() => window.benchReady !== null);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const idle = () => page.evaluate(() => new Promise((done) => requestIdleCallback(() => done(), { timeout: 2000 })));
  await idle();
  await page.evaluate(() => performance.mark('bench-click'));
  await page.click('#key8');
  await page.click('#key2');
  await idle();
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
  const long = await page.evaluate(() => ({ ready: window.benchReady, tasks: window.benchLong }));
  await context.close();

  const events = trace.traceEvents;
  const mark = (name) => events.find((e) => e.name === name && e.cat.includes('blink.user_timing'));
  const ready = mark('bench-ready');
  const click = mark('bench-click');
  const tasks = events.filter((e) => e.name === 'RunTask' && e.ph === 'X' && e.pid === ready.pid && e.tid === ready.tid);
  const longest = (from, to = Infinity) => Math.max(0, ...tasks.filter((e) => e.ts >= from && e.ts < to).map((e) => e.dur / 1000));
  return {
    afterReady: longest(ready.ts, click.ts),
    firstClick: longest(click.ts),
    longTasksAfterReady: long.tasks.filter((t) => t.start >= long.ready).map((t) => t.duration),
  };
}

async function solveClicks(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await pageReady(page);
  const times = await page.evaluate((count) => {
    const solve = document.getElementById('solveButton');
    const reset = document.getElementById('resetButton');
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

// Lighthouse (from the lockfile beside the page's tests) on a phone as it
// simulates one: a slow network and a slower processor. Three runs, a line each.
async function lighthouseFigures(browser, url) {
  const path = createRequire(join(here, '../../tests/web/package.json')).resolve('lighthouse');
  const { default: lighthouse } = await import(pathToFileURL(path).href);
  const port = Number(new URL(browser.wsEndpoint()).port);
  const figures = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
    'max-potential-fid', 'cumulative-layout-shift', 'interactive', 'total-byte-weight'];
  for (let run = 1; run <= 3; run += 1) {
    const { lhr } = await lighthouse(url, { port, output: 'json', logLevel: 'error' });
    if (run === 1) console.log(`Lighthouse ${lhr.lighthouseVersion}, mobile (${lhr.configSettings.throttlingMethod} throttling):`);
    const scores = Object.values(lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(', ');
    console.log(`  run ${run}: ${scores}`);
    console.log(`    ${figures.map((id) => `${lhr.audits[id].title}: ${lhr.audits[id].displayValue}`).join('; ')}`);
    const low = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative');
    console.log(`    audits below 90: ${low.length ? low.map((a) => a.id).join(', ') : 'none'}`);
  }
}

const rows = sizes();
const game = await serve(site);
const bare = await serve(here);
const browser = await launchChromium();
try {
  await firstVisit(browser, rows);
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
  const paintLater = loads.game.map((f, n) => f.paint - loads.bare[n].paint);
  console.log(`  game's first paint after the bare page's: median ${ms(median(paintLater))}, 90th percentile ${ms(quantile(paintLater, 0.9))}`);
  const later = loads.game.map((f, n) => f.ready - loads.bare[n].ready);
  console.log(`  game ready after the bare page loaded: median ${ms(median(later))}, 90th percentile ${ms(quantile(later, 0.9))}`);
  // The bare page is loaded before it is first painted; the game's scripts run after its first frame.
  const afterPaint = loads.game.map((f, n) => f.ready - loads.bare[n].paint);
  console.log(`  game ready after the bare page's first paint: median ${ms(median(afterPaint))}, 90th percentile ${ms(quantile(afterPaint, 0.9))}`);
  const threads = [];
  for (let n = 0; n < 5; n += 1) threads.push(await mainThread(browser, game.url));
  console.log('Main thread, 5 first visits (fresh profiles), longest task in each:');
  console.log(`  after ready, until the service worker has stored the page: ${threads.map((t) => ms(t.afterReady)).join(', ')}`);
  console.log(`  the first exchange of two keys (two clicks: the audio context, the sound made): ${threads.map((t) => ms(t.firstClick)).join(', ')}`);
  const long = threads.flatMap((t) => t.longTasksAfterReady);
  console.log(`  long tasks (50 ms or more) after ready, as the page sees them: ${long.length ? long.map(ms).join(', ') : 'none'}`);
  const solve = await solveClicks(browser, game.url);
  console.log(`Solve click (200 clicks, a Reset before each): median ${solve.length && median(solve).toFixed(3)} ms, ` +
    `90th percentile ${quantile(solve, 0.9).toFixed(3)} ms, slowest ${Math.max(...solve).toFixed(3)} ms`);
  await lighthouseFigures(browser, game.url);
} finally {
  await browser.close();
  await game.close();
  await bare.close();
}
