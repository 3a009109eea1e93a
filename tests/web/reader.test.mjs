// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// What a screen reader meets on the page: its unseen heading, what the status
// line says after each step (the desktop's words, from the same C++), and the
// window's error box when a handler fails, after which play goes on.
//
// Environment: DORVANE_SITE, DORVANE_TEST_DATA, DORVANE_CHROMIUM.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { env, keyDigits, launchChromium, pageReady, sharedTable } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const solveSpoken = readFileSync(join(env('DORVANE_TEST_DATA'), 'solve-spoken.txt'), 'utf8')
  .split('\n').find((line) => line && !line.startsWith('#'));
const errorBoxTable = sharedTable('error-box.tsv', 3);
const holds = (equation) => `${equation}. The equation holds.`;
const fails = (equation) => `${equation}. The equation does not hold.`;

let browser;
let server;
let page;
const problems = [];

// Before any script of the page: counts the sounds started (and fails them
// while the test says so), and notes what the status line holds at the end
// of each change to it, which is what a screen reader is then told.
function watchPage() {
  window.dorvaneStarted = 0;
  window.dorvaneSaid = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    if ('dorvaneSoundFails' in window) throw window.dorvaneSoundFails;
    window.dorvaneStarted += 1;
    return start.apply(this, args);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const spoken = document.getElementById('Spoken');
    new MutationObserver(() => window.dorvaneSaid.push(spoken.textContent))
      .observe(spoken, { childList: true, subtree: true, characterData: true });
  });
}

before(async () => {
  server = await serve(env('DORVANE_SITE'));
  browser = await launchChromium();
  page = await browser.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  await page.setViewport({ width: 800, height: 600 });
  await page.evaluateOnNewDocument(watchPage);
});

after(async () => {
  await browser?.close();
  await server?.close();
  assert.deepEqual(problems, []);
});

// A new load of the page, ready to play.
async function fresh() {
  await page.goto(server.url);
  await pageReady(page);
}

const digits = () => keyDigits(page);
const answer = () => page.$eval('#answerLine', (label) => label.textContent);
const focused = () => page.evaluate(() => document.activeElement?.id);

// Digits press the key showing them, R Reset, S Solve; by mouse or by keyboard.
async function press(presses, { byKeyboard = false } = {}) {
  for (const c of presses) {
    const id = { R: 'resetButton', S: 'solveButton' }[c] ?? await page.evaluate(
      (digit) => Array.from(document.querySelectorAll('[id^=key]')).find((key) => key.textContent === digit)?.id, c);
    assert.ok(id, `no key shows ${c}`);
    if (byKeyboard) {
      await page.focus(`#${id}`);
      await page.keyboard.press('Space');
    } else {
      await page.click(`#${id}`);
    }
  }
}

// The accessibility tree as Chromium gives it to a screen reader.
async function accessibilityTree() {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    level: property(node, 'level'),
    live: property(node, 'live'),
    modal: property(node, 'modal'),
  }));
}

describe('the heading', () => {
  test('one level-one heading, the window\'s title, that nobody sees', async () => {
    await fresh();
    const headings = (await accessibilityTree()).filter((node) => node.role === 'heading');
    assert.deepEqual(headings.map(({ name, level }) => ({ name, level })), [{ name: await page.title(), level: 1 }]);
    const seen = await page.$eval('h1', (h) => {
      const box = h.getBoundingClientRect();
      return { width: box.width, height: box.height, clip: getComputedStyle(h).clipPath };
    });
    assert.ok(seen.width <= 1 && seen.height <= 1, `the heading takes ${seen.width} x ${seen.height} px`);
    assert.equal(seen.clip, 'inset(50%)');
  });
});

describe('what a screen reader hears', () => {
  test('the start says nothing, and the status line is the page\'s only live region', async () => {
    await fresh();
    assert.equal(await page.$eval('#Spoken', (s) => s.textContent), '');
    const live = (await accessibilityTree()).filter((node) => node.live && node.live !== 'off');
    assert.deepEqual(live.map(({ role, live: politeness }) => ({ role, politeness })), [{ role: 'status', politeness: 'polite' }]);
  });

  // The same steps and words as the desktop's screen reader test.
  const cases = [
    ['an exchange that does not hold', '82', [fails('729 - 456 <> 183')]],
    ['two exchanges to a true equation', '8245', [fails('729 - 456 <> 183'), holds('729 - 546 = 183')]],
    ['the other answer', '9346', [fails('783 - 456 <> 129'), holds('783 - 654 = 129')]],
    ['a key with itself', '77', [fails('789 - 456 <> 123')]],
    ['the first key of a pair says nothing', '8', []],
    ['Reset after an exchange', '82R', [fails('729 - 456 <> 183'), fails('789 - 456 <> 123')]],
    ['Reset drops the first key', '8R2', [fails('789 - 456 <> 123')]],
    ['Reset again is heard again', 'RR', [fails('789 - 456 <> 123'), fails('789 - 456 <> 123')]],
    ['Solve: its report, not the Reset before it', 'S', [solveSpoken]],
    ['Solve after a true equation', '8245S', [fails('729 - 456 <> 183'), holds('729 - 546 = 183'), solveSpoken]],
  ];
  for (const [name, presses, said] of cases) {
    test(name, async () => {
      await fresh();
      await page.evaluate(() => { window.dorvaneSaid = []; });
      await press(presses);
      assert.deepEqual(await page.evaluate(() => window.dorvaneSaid), said);
      // The status line's text as the accessibility tree holds it.
      const status = await page.accessibility.snapshot({ root: await page.$('#Spoken'), interestingOnly: false });
      const texts = (node) => (node.role === 'StaticText' ? [node.name] : (node.children ?? []).flatMap(texts));
      assert.equal(status.role, 'status');
      assert.deepEqual(texts(status), said.slice(-1));
    });
  }
});

describe('the error box', () => {
  // What the dialog shows and what a screen reader is told of it.
  async function errorBox() {
    const shown = await page.evaluate(() => {
      const box = document.getElementById('ErrorBox');
      return { open: box.open, modal: box.matches(':modal'), caption: box.querySelector('#ErrorCaption').textContent,
        text: box.querySelector('#ErrorText').textContent };
    });
    const node = (await accessibilityTree()).find((n) => n.role === 'alertdialog');
    return { ...shown, name: node?.name, description: node?.description };
  }

  for (const byKeyboard of [false, true]) {
    test(`an error escaping a handler ${byKeyboard ? 'by keyboard' : 'by mouse'}: one box, then play goes on`, async () => {
      await fresh();
      const title = await page.title();
      await page.evaluate(() => { window.dorvaneSoundFails = new Error('No sound today'); });
      await press('82', { byKeyboard });
      assert.deepEqual(await errorBox(), {
        open: true, modal: true, caption: title, text: 'No sound today.', name: title, description: 'No sound today.',
      });
      assert.equal(await focused(), 'ErrorOk');
      // The handler got as far as the sound: the exchange and its answer stand.
      assert.equal(await digits(), '729456183');
      assert.equal(await answer(), '729 - 456 <> 183');

      if (byKeyboard) await page.keyboard.press('Enter');
      else await page.click('#ErrorOk');
      assert.equal((await errorBox()).open, false);
      assert.equal(await focused(), 'key8');

      await page.evaluate(() => { delete window.dorvaneSoundFails; window.dorvaneStarted = 0; });
      await press('R9364', { byKeyboard });
      assert.equal(await answer(), '783 - 654 = 129');
      assert.equal(await page.evaluate(() => window.dorvaneStarted), 2);
      assert.equal((await errorBox()).open, false);

      // A later error shows the box again.
      await page.evaluate(() => { window.dorvaneSoundFails = new Error('Speaker on fire!'); });
      await press('11', { byKeyboard });
      assert.equal((await errorBox()).text, 'Speaker on fire!');
      await page.keyboard.press('Escape');
      assert.equal((await errorBox()).open, false);
    });
  }

  test('the box words each error as the window\'s does (the shared table)', async () => {
    await fresh();
    for (const [name, message, shown] of errorBoxTable) {
      await page.evaluate((text) => { window.dorvaneSoundFails = new Error(text); }, message);
      await press('82');
      const box = await errorBox();
      assert.equal(box.open, true, name);
      assert.equal(box.text, shown, name);
      await page.keyboard.press('Escape');
      await page.evaluate(() => { delete window.dorvaneSoundFails; });
      await press('R');
    }
  });

  test('an error that is no Error with a message is an unknown error', async () => {
    await fresh();
    await page.evaluate(() => { window.dorvaneSoundFails = 42; });
    await press('82');
    assert.equal((await errorBox()).text, 'Unknown error.');
  });
});
