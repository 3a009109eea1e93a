// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The web page in the system's Chromium: served from this machine, played
// with the mouse and the keyboard, and checked against the window's stored
// layout and the play table the desktop tests read too (phones, zoom, touch
// and the page's faces: layout.test.mjs).
//
// Environment: DORVANE_SITE (the built page), DORVANE_CONTROLS (the layout's controls),
// DORVANE_TEST_DATA (the shared tables), DORVANE_WEB_ADDRESS, DORVANE_CREDIT_TEXT,
// DORVANE_CHROMIUM, DORVANE_SOUNDGEN (the sounds' generator, under node).

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { env, keyDigits, launchChromium, pageReady, sharedTable, soundNamer } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const site = env('DORVANE_SITE');
const data = env('DORVANE_TEST_DATA');
const webAddress = env('DORVANE_WEB_ADDRESS');
const creditText = env('DORVANE_CREDIT_TEXT');

const playTable = sharedTable('play.tsv', 5)
  .map(([name, clicks, keys, shown, heard]) => ({ name, clicks, keys, shown, heard: heard ? heard.split(',') : [] }));
const solveTable = sharedTable('solve.tsv', 3);
const typedTable = sharedTable('typed.tsv', 2);
const report = readFileSync(join(data, 'solve-report.txt'), 'utf8');

const soundNamed = soundNamer();

let browser;
let server;
const problems = []; // errors and refused content from every page
let provoking = false; // the refusals a test asks for are no problem

before(async () => {
  server = await serve(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Listens to the sounds the page starts, and to anything the page's
// security policy refuses; both before any script of the page runs.
function watchPage() {
  window.dorvaneHeard = [];
  window.dorvaneRefused = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.dorvaneHeard.push({ length: this.buffer.duration, source: this, stopped: false });
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    for (const sound of window.dorvaneHeard) if (sound.source === this) sound.stopped = true;
    return stop.apply(this, args);
  };
  document.addEventListener('securitypolicyviolation', (event) => {
    window.dorvaneRefused.push(`${event.violatedDirective} ${event.blockedURI}`);
  });
}

async function openPage({ context = browser, url = server.url, viewport = { width: 800, height: 600 } } = {}) {
  const page = await context.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !(provoking && message.text().includes('Content Security Policy'))) problems.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(watchPage);
  await page.goto(url);
  await pageReady(page);
  return page;
}

const digits = keyDigits;
const answer = (page) => page.$eval('#answerLine', (label) => label.textContent);
const memoText = (page) => page.$eval('#textBox', (memo) => memo.value);
const solveEnabled = (page) => page.$eval('#solveButton', (button) => !button.disabled);
const heard = async (page) => (await page.evaluate(() => window.dorvaneHeard.map((s) => s.length))).map(soundNamed);

// Digits click the key showing them; R is Reset, S is Solve, - and = the signs.
async function play(page, clicks) {
  for (const c of clicks) {
    const selector = { R: '#resetButton', S: '#solveButton', '-': '#minusSign', '=': '#equalsSign' }[c];
    if (selector) {
      await page.click(selector);
      continue;
    }
    const slot = await page.evaluate(
      (digit) => Array.from({ length: 9 }, (_, n) => n + 1).find((n) => document.getElementById(`key${n}`).textContent === digit),
      c,
    );
    assert.ok(slot, `no key shows ${c}`);
    await page.click(`#key${slot}`);
  }
}

// \S in a shared table is a line break typed with Shift+Enter.
async function typeAtEnd(page, text) {
  await page.focus('#textBox');
  await page.$eval('#textBox', (memo) => memo.setSelectionRange(memo.value.length, memo.value.length));
  const parts = text.split('\\S');
  for (const [n, part] of parts.entries()) {
    if (n > 0) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Enter');
      await page.keyboard.up('Shift');
    }
    await page.keyboard.type(part);
  }
}
const typedText = (typed) => typed.replaceAll('\\S', '\n');

// The layout as the page's generator read it (tools/uigen.py --controls), the
// reading the desktop's tests compare against too: each control's place on
// the form, its caption, font and colour, enabled state, the tab order.
const ui = (() => {
  const { controls, tabOrder } = JSON.parse(readFileSync(env('DORVANE_CONTROLS'), 'utf8'));
  const rgb = (hex) => hex && `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
  return {
    controls: Object.fromEntries(Object.entries(controls).map(([name, c]) => [name, {
      ...c, cls: c.class, colour: rgb(c.colour), name: c.accessibleName, description: c.accessibleDescription,
    }])),
    tabOrder,
  };
})();

describe('the page', () => {
  let page;
  const puzzle = ui.controls.textBox.text;
  before(async () => {
    page = await openPage();
  });
  after(() => page.close());

  // Each case from a fresh start: a new load of the page.
  const fresh = async () => {
    await page.reload();
    await pageReady(page);
  };

  test('starts as the window does', async () => {
    await fresh();
    assert.equal(await digits(page), '789456123');
    assert.equal(await answer(page), '789 - 456 <> 123');
    assert.equal(await memoText(page), puzzle);
    assert.ok(await solveEnabled(page));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'textBox');
    assert.equal(await page.title(), 'Dorvane');
    assert.deepEqual(await heard(page), []);
  });

  test('every control stands where the layout puts it, in its font', async () => {
    await fresh();
    const shown = await page.evaluate((names) => {
      const form = document.getElementById('gameWindow').getBoundingClientRect();
      return Object.fromEntries(names.filter((n) => document.getElementById(n)).map((name) => {
        const e = document.getElementById(name);
        const r = e.getBoundingClientRect();
        const s = getComputedStyle(e);
        return [name, {
          rect: [r.left - form.left, r.top - form.top, r.width, r.height],
          text: e.tagName === 'TEXTAREA' ? e.value : e.textContent,
          pixels: parseFloat(s.fontSize),
          bold: +s.fontWeight >= 600,
          underline: s.textDecorationLine.includes('underline'),
          colour: s.color,
          enabled: !e.disabled,
        }];
      }));
    }, Object.keys(ui.controls));
    const form = ui.controls.gameWindow;
    assert.deepEqual(await page.$eval('#gameWindow', (f) => [f.offsetWidth, f.offsetHeight]), form.rect.slice(2));
    let checked = 0;
    for (const [name, want] of Object.entries(ui.controls)) {
      if (['QWidget', 'QScrollArea'].includes(want.cls)) continue;
      const got = shown[name];
      assert.ok(got, `${name} is not on the page`);
      if (name === 'answerLine') {
        // It grows to the right from its place, as wide as its text.
        assert.deepEqual([got.rect[0], got.rect[1], got.rect[3]], [want.rect[0], want.rect[1], want.rect[3]], name);
        assert.ok(got.rect[2] >= want.rect[2], name);
      } else {
        assert.deepEqual(got.rect, want.rect, name);
      }
      if (name === 'creditLine') assert.equal(got.text, creditText, 'the credit line');
      else if (name !== 'answerLine') assert.equal(got.text, want.text, `${name}'s caption`);
      assert.equal(got.pixels, want.pixels, `${name}'s font size`);
      assert.equal(got.bold, want.bold, `${name} bold`);
      assert.equal(got.underline, want.underline, `${name} underlined`);
      if (want.colour) assert.equal(got.colour, want.colour, `${name}'s colour`);
      assert.equal(got.enabled, want.enabled, `${name} enabled`);
      checked += 1;
    }
    assert.ok(checked > 0, 'the layout was read');
  });

  describe('play, from the table the desktop plays too', () => {
    for (const row of playTable) {
      test(row.name, async () => {
        await fresh();
        await play(page, row.clicks);
        assert.equal(await digits(page), row.keys);
        assert.equal(await answer(page), row.shown);
        assert.deepEqual(await heard(page), row.heard);
      });
    }
  });

  test('a new sound cuts off the one still playing', async () => {
    await fresh();
    await play(page, '8245');
    const stopped = await page.evaluate(() => window.dorvaneHeard.map((s) => s.stopped));
    assert.deepEqual(stopped, [true, false]);
  });

  describe('Solve lists both answers below the puzzle, from the table the desktop uses too', () => {
    for (const [name, before, typed] of solveTable) {
      test(name, async () => {
        await fresh();
        await play(page, before);
        await typeAtEnd(page, typed);
        await play(page, 'S');
        assert.equal(await memoText(page), puzzle + report);
        assert.equal(await digits(page), '789456123');
        assert.equal(await answer(page), '789 - 456 <> 123');
        assert.equal(await solveEnabled(page), false);
      });
    }
  });

  test('Solve stays off through play until Reset, which takes the report away', async () => {
    await fresh();
    await play(page, 'S82');
    assert.equal(await solveEnabled(page), false);
    assert.ok((await memoText(page)).endsWith('All 1296 pair swaps checked\n'));
    await play(page, 'R');
    assert.ok(await solveEnabled(page));
    assert.equal(await memoText(page), puzzle);
  });

  describe('Reset trims what was typed below the puzzle (the table the desktop uses too)', () => {
    for (const [name, typed] of typedTable) {
      test(name, async () => {
        await fresh();
        await typeAtEnd(page, typed);
        assert.equal(await memoText(page), puzzle + typedText(typed));
        await play(page, 'R');
        assert.equal(await memoText(page), puzzle);
      });
    }

    // (Set as the text box's value: the browser's own editing of a paste this long is slow.)
    test('a long text below the puzzle goes whole', async () => {
      await fresh();
      const pasted = 'a pasted line\n'.repeat(20000);
      await page.$eval('#textBox', (memo, text) => {
        memo.value += text;
      }, pasted);
      assert.equal(await memoText(page), puzzle + pasted);
      await play(page, 'R');
      assert.equal(await memoText(page), puzzle);
      await play(page, 'S');
      assert.equal(await memoText(page), puzzle + report);
    });

    test('by count: a line typed inside the puzzle costs its last line', async () => {
      await fresh();
      await page.focus('#textBox');
      await page.$eval('#textBox', (memo) => memo.setSelectionRange(0, 0));
      await page.keyboard.type('extra\n');
      await play(page, 'R');
      const lines = puzzle.split('\n');
      assert.equal(await memoText(page), ['extra', ...lines.slice(0, -2)].join('\n') + '\n');
    });
  });

  test('an answer typed into the puzzle is not listed again', async () => {
    await fresh();
    await page.focus('#textBox');
    const third = puzzle.split('\n').slice(0, 2).join('\n').length + 1;
    await page.$eval('#textBox', (memo, at) => memo.setSelectionRange(at, at), third);
    await page.keyboard.type('   783 - 654 = 129');
    await play(page, 'S');
    const lines = (await memoText(page)).split('\n');
    const r = report.split('\n');
    assert.deepEqual(lines.slice(puzzle.split('\n').length - 1), [r[0], '', r[2], r[3], '', r[8], '']);
  });

  test('Tab walks the stored order past the disabled signs, never to the credit line', async () => {
    await fresh();
    const visited = [await page.evaluate(() => document.activeElement.id)];
    const stops = ui.tabOrder.filter((name) => ui.controls[name].enabled);
    for (let step = 1; step < stops.length; step += 1) {
      await page.keyboard.press('Tab');
      visited.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(visited, stops);
    assert.deepEqual(stops.slice(0, 3), ['textBox', 'solveButton', 'key1']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.id), stops.at(-2));
  });

  for (const key of ['Space', 'Enter']) {
    test(`${key} presses the key that has the focus`, async () => {
      await fresh();
      for (const name of ['#key2', '#key8']) {
        await page.focus(name);
        await page.keyboard.press(key);
      }
      assert.equal(await digits(page), '729456183');
      assert.deepEqual(await heard(page), ['balloon.wav']);
    });
  }

  test('a screen reader hears what each key shows and what the signs mean', async () => {
    await fresh();
    await play(page, '82');
    const node = async (selector) => page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
    for (const [selector, name, description] of [['#key2', '2', 'top row, middle'], ['#key8', '8', 'bottom row, middle'],
      ['#minusSign', 'minus'], ['#equalsSign', 'equals'], ['#textBox', 'Puzzle']]) {
      const seen = await node(selector);
      assert.equal(seen.name, name, selector);
      if (description) assert.equal(seen.description, description, selector);
    }
    assert.equal((await node('#minusSign')).disabled, true);
    // The answer label reads as it shows; what is heard as it changes is said once, in
    // the status line (reader.test.mjs), not by the label as well.
    const label = await node('#answerLine');
    assert.notEqual(label.role, 'status');
    assert.equal(JSON.stringify(label.children ?? []).includes('729 - 456 <> 183'), true);
  });

  test('the credit line opens the maker\'s page in a new tab, with no way back to the game', async () => {
    await fresh();
    assert.equal(await page.$eval('#creditLine', (a) => a.href), new URL(webAddress).href);
    assert.deepEqual(await page.$eval('#creditLine', (a) => [a.target, a.relList.contains('noopener'), a.relList.contains('noreferrer')]),
      ['_blank', true, true]);
    const opened = new Promise((done) => browser.once('targetcreated', done));
    await page.click('#creditLine');
    const target = await opened;
    assert.equal(target.url(), new URL(webAddress).href);
    const session = await browser.target().createCDPSession();
    const { targetInfo } = await session.send('Target.getTargetInfo', { targetId: target._targetId });
    assert.equal(targetInfo.canAccessOpener, false);
    await session.send('Target.closeTarget', { targetId: target._targetId });
    await session.detach();
    assert.equal(await answer(page), '789 - 456 <> 123');
    assert.equal(await digits(page), '789456123');
  });

  test('the page runs no script but its own: its one script and stylesheet named by their hashes, no eval, nothing refused', async () => {
    await fresh();
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|'self' 'wasm/);
    const named = (directive) => [...policy.matchAll(new RegExp(`${directive} 'sha256-([^']+)'`, 'g'))].map((m) => m[1]);
    const hash = (text) => createHash('sha256').update(text).digest('base64');
    const scripts = await page.$$eval('script:not([type="application/json"])', (found) => found.map((s) => s.textContent));
    const styles = await page.$$eval('style', (found) => found.map((s) => s.textContent));
    assert.deepEqual([scripts.length, styles.length], [1, 1]);
    assert.deepEqual(named('script-src'), scripts.map(hash));
    assert.deepEqual(named('style-src'), styles.map(hash));
    assert.match(policy, /script-src 'sha256-[^']+' 'wasm-unsafe-eval';/);
    assert.equal(await page.$$eval('script[src], [onclick], [style]', (found) => found.length), 0);
    assert.deepEqual(await page.evaluate(() => window.dorvaneRefused), []);
    // Script slipped into the page is refused.
    provoking = true;
    await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.slippedIn = true';
      document.head.append(script);
      window.setTimeout('window.slippedIn = true', 0);
    });
    await page.waitForFunction(() => window.dorvaneRefused.length >= 2);
    assert.equal(await page.evaluate(() => window.slippedIn), undefined);
    assert.deepEqual(await page.evaluate(() => window.dorvaneRefused.map((r) => r.split(' ')[0]).sort()), ['script-src', 'script-src-elem']);
    provoking = false;
  });

  test('installable: the browser finds nothing missing', async () => {
    await fresh();
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  });
});

test('after the first visit the game plays with the server gone', async () => {
  const own = await serve(site);
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage({ context, url: own.url });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await pageReady(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await own.close();
    await page.reload();
    await pageReady(page);
    await play(page, '8245');
    assert.equal(await answer(page), '729 - 546 = 183');
    assert.deepEqual(await heard(page), ['balloon.wav', 'tada.wav']);
  } finally {
    await context.close();
  }
});

test('without its WebAssembly the page says it cannot start', async () => {
  const context = await browser.createBrowserContext(); // no service worker to serve it
  const page = await context.newPage();
  try {
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('answerLine').textContent !== '');
    assert.equal(await answer(page), 'The game could not start in this browser.');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'failed');
  } finally {
    await context.close();
  }
});

test('no page met an error', () => {
  assert.deepEqual(problems, []);
});
