// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// How the page reaches a visitor: what the player does before the game is
// ready, the bytes of a first visit (the service worker's included) and the
// server's answers (compression, validators, bad addresses).
//
// Environment: DORVANE_SITE (the built page), DORVANE_TEST_DATA, DORVANE_CHROMIUM,
// DORVANE_SOUNDGEN (the sounds' generator, under node).

import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { countingServer, env, keyDigits, launchChromium, pageReady, soundNamer } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const site = env('DORVANE_SITE');
const data = env('DORVANE_TEST_DATA');
const report = readFileSync(join(data, 'solve-report.txt'), 'utf8');
const soundNamed = soundNamer();

const siteFiles = (folder = site) => readdirSync(folder).flatMap((name) => {
  const path = join(folder, name);
  return statSync(path).isDirectory() ? siteFiles(path) : [relative(site, path)];
});

let browser;
const problems = [];

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
});

// The sounds the page starts, by length, before any script of the page runs.
function listen() {
  window.dorvaneHeard = [];
  window.dorvaneAnswers = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.dorvaneHeard.push(this.buffer.duration);
    return start.apply(this, args);
  };
  // Every text the answer line shows, as it shows it.
  new MutationObserver(() => {
    const shown = document.getElementById('answerLine')?.textContent;
    if (shown !== undefined && shown !== window.dorvaneAnswers.at(-1)) window.dorvaneAnswers.push(shown);
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function newPage(context) {
  const page = await context.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  await page.setViewport({ width: 800, height: 600 });
  await page.evaluateOnNewDocument(listen);
  return page;
}

const digits = keyDigits;
const answer = (page) => page.$eval('#answerLine', (label) => label.textContent);
const memoText = (page) => page.$eval('#textBox', (memo) => memo.value);
const heard = async (page) =>
  (await page.evaluate(() => window.dorvaneHeard)).map(soundNamed);

// A fresh profile's page on a server that holds the WebAssembly back until
// letGo(), as the page stands before the game is ready; run gets the page,
// the server and the puzzle as the page brought it.
async function beforeReady(run) {
  const server = await countingServer(site, { holdWasm: true });
  const context = await browser.createBrowserContext();
  try {
    const page = await newPage(context);
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    const puzzle = await page.$eval('#textBox', (memo) => memo.defaultValue);
    await run(page, server, puzzle);
  } finally {
    await context.close();
    await server.close();
  }
}

describe('before the game is ready', () => {
  test('the statement shows, a slow start says so, and what the player did is applied once it is ready', () => beforeReady(async (page, server, puzzle) => {
    assert.ok(puzzle.includes('7 8 9'), 'the statement shows');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), undefined, 'not ready yet');
    // Typed below the puzzle, then a key clicked and a key pressed from the keyboard.
    await page.focus('#textBox');
    await page.$eval('#textBox', (memo) => memo.setSelectionRange(memo.value.length, memo.value.length));
    await page.keyboard.type('my guess\n');
    await page.click('#key8');
    await page.focus('#key2');
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.getElementById('answerLine').textContent === 'Starting…');
    assert.equal(await digits(page), '789456123', 'nothing played before ready');
    server.letGo();
    await pageReady(page);
    assert.equal(await digits(page), '729456183');
    assert.equal(await answer(page), '729 - 456 <> 183');
    assert.deepEqual(await heard(page), ['balloon.wav']);
    assert.equal(await memoText(page), `${puzzle}my guess\n`);
    // The puzzle's lines were counted without what was typed: Reset takes it away, Solve reports below the puzzle.
    await page.click('#resetButton');
    assert.equal(await memoText(page), puzzle);
    await page.click('#solveButton');
    assert.equal(await memoText(page), puzzle + report);
  }));

  test('Solve clicked before ready reports below the puzzle once it is', () => beforeReady(async (page, server, puzzle) => {
    await page.click('#solveButton');
    server.letGo();
    await pageReady(page);
    assert.equal(await memoText(page), puzzle + report);
    assert.equal(await page.$eval('#solveButton', (button) => button.disabled), true);
  }));

  test('a normal start shows no word of starting', async () => {
    const server = await countingServer(site);
    const context = await browser.createBrowserContext();
    try {
      const page = await newPage(context);
      await page.goto(server.url);
      await pageReady(page);
      // The answer line is empty until the game shows its first answer.
      assert.deepEqual(await page.evaluate(() => window.dorvaneAnswers), ['', '789 - 456 <> 123']);
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('a first visit', () => {
  let visit;
  let reload;
  let stored;
  before(async () => {
    const server = await countingServer(site);
    const context = await browser.createBrowserContext(); // nothing cached, no service worker
    try {
      const page = await newPage(context);
      await page.goto(server.url);
      await pageReady(page);
      // Offline play is set up: the service worker has stored what it keeps.
      await page.evaluate(() => navigator.serviceWorker.ready);
      stored = await page.evaluate(async () => {
        const names = await caches.keys();
        const store = await caches.open(names[0]);
        return { stores: names.length, urls: (await store.keys()).map((request) => new URL(request.url).pathname) };
      });
      visit = { requests: [...server.requests], bytes: server.bytes() };
      await page.reload();
      await pageReady(page);
      reload = server.requests.slice(visit.requests.length);
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('fetches each file once, the service worker included', () => {
    const paths = visit.requests.map((r) => r.path);
    assert.deepEqual(paths.filter((path, n) => paths.indexOf(path) !== n), [], `fetched twice: ${paths}`);
    assert.deepEqual(visit.requests.filter((r) => r.status !== 200), [], 'every request found its file');
    assert.equal(stored.stores, 1);
    for (const url of stored.urls) assert.ok(paths.includes(url), `${url} was stored without being fetched`);
    for (const file of ['/', '/dorvane_web.wasm', '/faces/narrow-regular.woff2', '/manifest.webmanifest']) {
      assert.ok(stored.urls.includes(file), `${file} is kept for offline play`);
    }
  });

  test('moves at most 60 kB over the wire', () => {
    assert.ok(visit.bytes <= 60000, `${visit.bytes} bytes in ${visit.requests.length} requests`);
    assert.ok(!visit.requests.some((r) => r.path.endsWith('.wav')), 'no sound is downloaded');
  });

  test('a reload gets every file it asks for again as "not modified"', () => {
    assert.ok(reload.length > 0);
    assert.deepEqual(reload.filter((r) => r.status !== 304), []);
  });
});

// One request to a server, its status, headers and body.
function get(url, path, headers = {}, method = 'GET') {
  return new Promise((done, failed) => {
    const asked = httpRequest(new URL(url), { method, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    asked.on('error', failed);
    asked.end();
  });
}

describe('the server', () => {
  let server;
  before(async () => {
    server = await serve(site);
  });
  after(() => server.close());

  test('answers a bad address or method and goes on serving', async () => {
    for (const [path, method, status] of [
      ['/%ZZ', 'GET', 400],
      ['/%E0%A4%A', 'GET', 400],
      ['/..%2f..%2fetc%2fpasswd', 'GET', 403],
      ['/no-such-file.js', 'GET', 404],
      ['/', 'POST', 405],
    ]) {
      assert.equal((await get(server.url, path, {}, method)).status, status, `${method} ${path}`);
      const next = await get(server.url, '/');
      assert.equal(next.status, 200, `served after ${method} ${path}`);
      assert.equal(next.body.toString(), readFileSync(join(site, 'index.html'), 'utf8'));
    }
  });

  test('sends the coding the browser takes, each with its own tag', async () => {
    const plain = readFileSync(join(site, 'dorvane_web.wasm'));
    const tags = new Set();
    for (const [accepted, coding] of [
      [undefined, undefined],
      ['gzip, deflate', 'gzip'],
      ['gzip, deflate, br', 'br'],
      ['br;q=0, gzip', 'gzip'],
      ['gzip;q=0', undefined],
      ['*', 'br'],
      ['identity;q=0, gzip;q=0.5', 'gzip'],
    ]) {
      const got = await get(server.url, '/dorvane_web.wasm', accepted ? { 'Accept-Encoding': accepted } : {});
      assert.equal(got.status, 200, accepted);
      assert.equal(got.headers['content-encoding'], coding, accepted);
      assert.equal(got.headers['content-type'], 'application/wasm');
      assert.equal(got.headers.vary, 'Accept-Encoding');
      const body = { gzip: gunzipSync, br: brotliDecompressSync }[coding]?.(got.body) ?? got.body;
      assert.ok(body.equals(plain), `${accepted}: the file itself`);
      if (coding) assert.ok(got.body.length < plain.length / 1.5, `${accepted}: ${got.body.length} of ${plain.length} bytes`);
      tags.add(`${coding}:${got.headers.etag}`);
    }
    assert.equal(new Set([...tags].map((t) => t.split(':')[1])).size, 3, `a tag for each coding: ${[...tags]}`);
    const png = await get(server.url, '/icon-192.png', { 'Accept-Encoding': 'gzip, br' });
    assert.equal(png.headers['content-encoding'], undefined, 'a picture goes as it is');
  });

  test('answers "not modified" to the tag of what the browser has, and sends the file for another', async () => {
    for (const coding of ['gzip', 'br', 'identity']) {
      const first = await get(server.url, '/manifest.webmanifest', { 'Accept-Encoding': coding });
      const tag = first.headers.etag;
      assert.match(tag, /^"[^"]+"$/);
      const again = await get(server.url, '/manifest.webmanifest', { 'Accept-Encoding': coding, 'If-None-Match': tag });
      assert.equal(again.status, 304, coding);
      assert.equal(again.body.length, 0);
      assert.equal(again.headers.etag, tag);
      const stale = await get(server.url, '/manifest.webmanifest', { 'Accept-Encoding': coding, 'If-None-Match': '"some other"' });
      assert.equal(stale.status, 200, coding);
      assert.ok(stale.body.equals(first.body));
    }
  });
});

test('the built site has a gzip and a brotli copy of each text file and of the WebAssembly, for plain static hosts', () => {
  const files = siteFiles();
  const compressible = files.filter((f) => /\.(html|css|js|wasm|webmanifest)$/.test(f));
  for (const file of ['index.html', 'sw.js', 'dorvane_web.wasm', 'manifest.webmanifest']) assert.ok(compressible.includes(file), `${file} in ${compressible}`);
  for (const file of compressible) {
    const plain = readFileSync(join(site, file));
    assert.ok(gunzipSync(readFileSync(join(site, `${file}.gz`))).equals(plain), `${file}.gz`);
    assert.ok(brotliDecompressSync(readFileSync(join(site, `${file}.br`))).equals(plain), `${file}.br`);
  }
  assert.deepEqual(files.filter((f) => f.endsWith('.wav')), [], 'no sound file: the page makes its sounds');
});

test('no page met an error', () => {
  assert.deepEqual(problems, []);
});
