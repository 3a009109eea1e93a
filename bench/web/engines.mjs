// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page's figures in each browser engine (Chromium, Firefox, WebKit, as
// the page's tests drive them): a first visit's bytes on the wire, the
// service worker's requests included; how long after a bare page the game
// is ready to play, from cold loads of the two taking turns; and the longest
// turn of the page's main thread from the start until it is ready and idle
// again (how late a timer of its own comes: every engine has that, not
// every one the Long Tasks API).
// With DORVANE_BASELINE_SITE another build of the site takes its turn in
// each run too, and the two are put side by side.
// With DORVANE_BENCH_LATENCY=MS each answer of the cold loads' servers waits
// that long first, as a network's round trip would.
// Usage: node bench/web/engines.mjs [SITE_FOLDER [RUNS [ENGINE...]]]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, siteHandler } from '../../web/serve.mjs';
import { countingServer } from '../../tests/web/chromium.mjs';
import { engineNames, launchEngine } from '../../tests/web/engines.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] ?? join(here, '../../build/emscripten/site');
const runs = Number(process.argv[3] ?? 11);
const engines = process.argv.length > 4 ? process.argv.slice(4) : engineNames;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * q))];
const ms = (value) => `${value.toFixed(1)} ms`;

// When the page is ready to play (the bare page: loaded), by the page's own clock.
function watchReady() {
  window.benchReady = null;
  new MutationObserver(() => {
    if (document.documentElement.dataset.state === 'ready' && window.benchReady === null) window.benchReady = performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
  addEventListener('load', () => {
    if (!document.getElementById('gameWindow') && window.benchReady === null) window.benchReady = performance.now();
  });
}

// How late a 5 ms timer of the page's comes, at most, from the page's start
// on: the longest turn of its main thread, near enough, and idle time left
// between (so that the page's idle work still runs).
function watchTurns() {
  window.benchLongest = 0;
  window.benchTurns = true;
  let due = performance.now() + 5;
  const tick = () => {
    const now = performance.now();
    window.benchLongest = Math.max(window.benchLongest, now - due);
    due = now + 5;
    if (window.benchTurns) setTimeout(tick, 5);
  };
  setTimeout(tick, 5);
}

const readyNow = (page) => page.waitFor(() => window.benchReady !== null);

// A first visit in a fresh private profile, until the service worker has stored what it keeps.
async function firstVisit(name, folder) {
  const server = await countingServer(folder);
  const browser = await launchEngine(name, { privately: true });
  try {
    const page = await browser.newPage({ width: 1280, height: 800 });
    await page.goto(server.url);
    await page.waitFor(() => document.documentElement.dataset.state === 'ready');
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const paths = server.requests.map((r) => r.path);
    const twice = [...new Set(paths.filter((path, n) => paths.indexOf(path) !== n))];
    return {
      version: browser.version,
      bytes: server.bytes(),
      requests: paths.length,
      codings: [...new Set(server.requests.map((r) => r.encoding))].join(' '),
      twice,
    };
  } finally {
    await browser.close();
    await server.close();
  }
}

// One cold load in a fresh private profile: when it was ready (and the longest turn, if watched).
async function coldLoad(name, url, { turns = false } = {}) {
  const browser = await launchEngine(name, { privately: true, beforeScripts: turns ? [watchReady, watchTurns] : [watchReady] });
  try {
    const page = await browser.newPage({ width: 1280, height: 800 });
    await page.goto(url);
    await readyNow(page);
    if (!turns) return { ready: await page.evaluate(() => window.benchReady) };
    // Until the service worker has stored the page and the page is idle again.
    await page.evaluate(() => (navigator.serviceWorker ? navigator.serviceWorker.ready.then(() => true) : true));
    await page.evaluate(() => new Promise((done) => { setTimeout(done, 300); }));
    return await page.evaluate(() => {
      window.benchTurns = false;
      return { ready: window.benchReady, longest: window.benchLongest };
    });
  } finally {
    await browser.close();
  }
}

const latency = Number(process.env.DORVANE_BENCH_LATENCY ?? 0);
const served = (folder) => serve(folder, 0, latency ? (() => {
  const handler = siteHandler(folder);
  return (request, response) => new Promise((waited) => { setTimeout(waited, latency); }).then(() => handler(request, response));
})() : undefined);
const sites = { site, ...(process.env.DORVANE_BASELINE_SITE ? { baseline: process.env.DORVANE_BASELINE_SITE } : {}) };
const servers = Object.fromEntries(await Promise.all(Object.entries(sites).map(async ([key, folder]) => [key, await served(folder)])));
const bare = await served(here);
try {
  for (const name of engines) {
    const figures = {};
    for (const [key, folder] of Object.entries(sites)) {
      const visit = await firstVisit(name, folder);
      if (key === 'site') console.log(`${name} (${visit.version}):`);
      figures[key] = { visit, later: [], longest: [] };
    }
    for (let n = 0; n < runs; n += 1) {
      // Taking turns, so that all see the same machine.
      for (const key of Object.keys(sites)) {
        const plain = await coldLoad(name, `${bare.url}bare.html`);
        const loaded = await coldLoad(name, servers[key].url);
        figures[key].later.push(loaded.ready - plain.ready);
        figures[key].longest.push((await coldLoad(name, servers[key].url, { turns: true })).longest);
      }
    }
    for (const [key, { visit, later, longest }] of Object.entries(figures)) {
      console.log(`  ${key === 'site' ? 'the site' : 'the baseline'} (${sites[key]}):`);
      console.log(`    a private first visit: ${visit.bytes} B on the wire in ${visit.requests} requests (${visit.codings})`
        + `${visit.twice.length ? `; fetched twice: ${visit.twice.join(' ')}` : ''}`);
      console.log(`    ready after the bare page loaded (${runs} cold loads each, taking turns): median ${ms(median(later))}, `
        + `90th percentile ${ms(quantile(later, 0.9))}`);
      console.log(`    the longest main-thread turn (a 5 ms timer's lateness) until ready and idle (${runs} loads): `
        + `median ${ms(median(longest))}, slowest ${ms(Math.max(...longest))}`);
    }
    if (figures.baseline) {
      const ratio = (k) => (median(figures.site[k]) / median(figures.baseline[k])).toFixed(2);
      console.log(`  the site against the baseline: bytes ${(figures.site.visit.bytes / figures.baseline.visit.bytes).toFixed(2)}, `
        + `ready after the bare page ${ratio('later')}, longest turn ${ratio('longest')}`);
    }
  }
} finally {
  await Promise.all(Object.values(servers).map((server) => server.close()));
  await bare.close();
}
