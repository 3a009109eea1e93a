// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page for every visitor: its own faces on a machine with none of them,
// a text box that scrolls with no scroll bar, phones and browser zoom.
//
// Environment: DORVANE_SITE (the built page), DORVANE_CONTROLS (the layout's controls),
// DORVANE_FACES (the faces file), DORVANE_CHROMIUM.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { captionsCut, env, keyDigits, launchChromium, onlyFaces, pageReady } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const site = env('DORVANE_SITE');
const layout = JSON.parse(readFileSync(env('DORVANE_CONTROLS'), 'utf8'));
const faces = JSON.parse(readFileSync(env('DORVANE_FACES'), 'utf8'));
const bundled = faces.bundled.family;
const installed = faces.standIns.linux[0]; // the face the bundled one is cut from

// Each control's place on the stored window, as the page's generator read it.
const stored = Object.fromEntries(Object.entries(layout.controls).map(([name, c]) => [name, { cls: c.class, rect: c.rect }]));
const storedWindow = stored.gameWindow.rect;
const tabOrder = layout.tabOrder;
const keypad = Object.keys(stored).filter((name) => /^key[1-9]$/.test(name));

let server;
let plain; // the system's faces, Liberation among them
let bare; // none of the system's faces but an unrelated one
let folder;
const problems = [];

before(async () => {
  server = await serve(site);
  folder = mkdtempSync(join(tmpdir(), 'dorvane-faces-'));
  [plain, bare] = await Promise.all([launchChromium(), launchChromium({ env: onlyFaces(folder) })]);
});

after(async () => {
  await plain?.close();
  await bare?.close();
  await server?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// Each page in a fresh context: no service worker or cache of an earlier page serves it.
async function openPage(browser, viewport, { withoutFaces = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.close = () => context.close();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !(withoutFaces && message.text().includes('net::ERR_FAILED'))) problems.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  if (withoutFaces) {
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().endsWith('.woff2') ? request.abort() : request.continue()));
  }
  await page.goto(server.url);
  await pageReady(page);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

const digits = keyDigits;

// The faces Chromium drew each control's text in, and how many glyphs of each.
async function facesDrawn(page, ids) {
  // Read what was drawn, not what was drawn before a change of style: the frame
  // after next comes once the change has been laid out and painted.
  await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
  const cdp = await page.createCDPSession();
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
  const find = (node, id) => {
    const attributes = node.attributes ?? []; // name, value, name, value…
    if (attributes.some((a, n) => n % 2 === 0 && a === 'id' && attributes[n + 1] === id)) return node;
    for (const child of [...(node.children ?? []), ...(node.shadowRoots ?? [])]) {
      const found = find(child, id);
      if (found) return found;
    }
    return null;
  };
  const drawn = {};
  for (const id of ids) {
    let node = find(root, id);
    // A text box's text is in its own inner box.
    if (node.localName === 'textarea') node = node.shadowRoots[0].children[0];
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId: node.nodeId });
    drawn[id] = fonts.map((f) => `${f.familyName}${f.isCustomFont ? ' (the page\'s)' : ''}`);
  }
  await cdp.detach();
  return drawn;
}

// The text box's text as it breaks into lines on screen: a copy in a block of
// the same width and face, one line per row of characters.
function shownLines(id) {
  const box = document.getElementById(id);
  const style = getComputedStyle(box);
  const copy = document.createElement('div');
  for (const p of ['fontFamily', 'fontSize', 'fontWeight', 'fontStyle', 'letterSpacing', 'wordSpacing', 'lineHeight',
    'tabSize', 'whiteSpace', 'overflowWrap', 'wordBreak', 'fontKerning', 'fontVariantLigatures']) copy.style[p] = style[p];
  Object.assign(copy.style, { position: 'absolute', left: '0', top: '0', visibility: 'hidden' });
  copy.style.width = `${box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px`;
  copy.textContent = box.value;
  document.body.append(copy);
  const text = copy.firstChild;
  const range = document.createRange();
  const lines = [];
  let line = '';
  let top = null;
  for (let i = 0; i < box.value.length; i += 1) {
    range.setStart(text, i);
    range.setEnd(text, i + 1);
    const rect = range.getClientRects()[0];
    if (rect && top !== null && rect.top > top + 1 && line) {
      lines.push(line);
      line = '';
    }
    if (rect) top = rect.top;
    line += box.value[i];
  }
  lines.push(line);
  copy.remove();
  return lines;
}

// The text box's last line is in view (the padding below it need not be).
function lastLineShown() {
  const m = document.getElementById('textBox');
  return m.scrollTop > 0 && m.scrollTop + m.clientHeight >= m.scrollHeight - parseFloat(getComputedStyle(m).paddingBottom) - 1;
}
const memoTop = (page) => page.$eval('#textBox', (m) => m.scrollTop);

// Drags a finger up the text box, as often as it takes (a few times at most) to bring its end into view.
async function dragToEnd(page) {
  const at = await (await page.$('#textBox')).boundingBox();
  for (let drag = 0; drag < 5 && !(await page.evaluate(lastLineShown)); drag += 1) {
    const before = await memoTop(page);
    await page.touchscreen.touchStart(at.x + at.width / 2, at.y + at.height - 10);
    await page.touchscreen.touchMove(at.x + at.width / 2, at.y + 10);
    await page.touchscreen.touchEnd();
    await page.waitForFunction((top) => document.getElementById('textBox').scrollTop !== top, {}, before);
  }
  assert.ok(await page.evaluate(lastLineShown), 'by touch');
}
const toTop = (page) => page.$eval('#textBox', (m) => { m.scrollTop = 0; });

describe('on a machine with none of the faces', () => {
  test('the page draws every character it shows in its own face, before and after Solve, and what a player types', async () => {
    const page = await openPage(bare, { width: 1280, height: 800 });
    try {
      // The system's faces are hidden indeed: asking for the installed one by name gets another.
      await page.$eval('#answerLine', (label, face) => { label.style.fontFamily = `"${face}"`; }, installed);
      const [asked] = Object.values(await facesDrawn(page, ['answerLine']));
      assert.ok(asked.length > 0 && !asked.some((f) => f.startsWith(installed)), `${installed} is hidden (got ${asked})`);
      await page.$eval('#answerLine', (label) => { label.style.fontFamily = ''; });

      // Both weights loaded, each fetched once, by the page's script (the first paint waits for them).
      // The other languages' scripts are there, and an English page never fetches them.
      assert.deepEqual(await page.evaluate(() => Array.from(document.fonts, (f) => `${f.family.replace(/^"(.*)"$/, '$1')} ${f.status}`)),
        [...faces.bundled.faces.map(() => `${bundled} loaded`),
          ...faces.bundled.faces.flatMap((f) => f.scripts ?? []).map(() => `${bundled} unloaded`)]);
      // (They arrive in either order.)
      assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((r) => r.name.endsWith('.woff2')).map((r) => `${new URL(r.name).pathname.slice(1)} ${r.initiatorType}`).sort()),
      faces.bundled.faces.map((f) => `${f.file} fetch`).sort());
      const ids = ['textBox', 'answerLine', 'solveButton', 'resetButton', 'creditLine', ...keypad];
      // The bundled face carries the installed one's own names inside.
      const own = `${installed} (the page's)`;
      for (const when of ['at the start', 'after Solve', 'with Latin-1 and punctuation typed']) {
        if (when === 'after Solve') await page.click('#solveButton');
        if (when.startsWith('with')) {
          await page.focus('#textBox');
          await page.keyboard.type('Ça coûte 5 € — «déjà vu» … ½ ñ ß “quoted” ‘so’ • ±×÷ ¿¡ Ø æ ÿ\n');
        }
        for (const [id, drawn] of Object.entries(await facesDrawn(page, ids))) assert.deepEqual(drawn, [own], `${id} ${when}`);
      }
    } finally {
      await page.close();
    }
  });

  test('the statement and Solve\'s report break their lines where the installed face breaks them', async () => {
    const reference = await openPage(plain, { width: 1280, height: 800 });
    const page = await openPage(bare, { width: 1280, height: 800 });
    const without = await openPage(bare, { width: 1280, height: 800 }, { withoutFaces: true });
    try {
      // The installed face itself, by its own name.
      await reference.$eval('#textBox', (memo, face) => { memo.style.fontFamily = `"${face}"`; }, installed);
      assert.deepEqual(Object.values(await facesDrawn(reference, ['textBox']))[0], [installed]);
      for (const when of ['the statement', 'the report']) {
        if (when === 'the report') for (const p of [reference, page, without]) await p.click('#solveButton');
        const want = await reference.evaluate(shownLines, 'textBox');
        assert.deepEqual(await page.evaluate(shownLines, 'textBox'), want, when);
        // As the window shows them: each line as written, none wrapped.
        const written = await page.$eval('#textBox', (m) => m.value.split(/(?<=\n)/));
        assert.deepEqual(want, written, `${when}: no line wraps`);
        // The page's height for the text too: the report still fits the box.
        const height = (p) => p.$eval('#textBox', (m) => [m.scrollHeight, m.clientHeight]);
        assert.deepEqual(await height(page), await height(reference), when);
        // A wider face breaks them elsewhere: what the comparison stands for.
        assert.notDeepEqual(await without.evaluate(shownLines, 'textBox'), want, `${when} without the page's faces`);
      }
      assert.ok(await page.$eval('#textBox', (m) => m.scrollHeight <= m.clientHeight), 'the report fits the box');
    } finally {
      await Promise.all([reference.close(), page.close(), without.close()]);
    }
  });

  // Without the page's faces (a blocked download) the report is longer than the box.
  test('the last line of a report longer than the box scrolls into view by wheel, touch and keys, with no scroll bar', async () => {
    const page = await openPage(bare, { width: 1280, height: 800, hasTouch: true }, { withoutFaces: true });
    try {
      await page.click('#solveButton');
      const [content, box, bar] = await page.$eval('#textBox', (m) => {
        const s = getComputedStyle(m);
        return [m.scrollHeight, m.clientHeight, m.offsetWidth - m.clientWidth - parseFloat(s.borderLeftWidth) - parseFloat(s.borderRightWidth)];
      });
      assert.ok(content > box, `the report (${content} px) is longer than the box (${box} px)`);
      assert.equal(bar, 0, 'no scroll bar');
      const at = await (await page.$('#textBox')).boundingBox();

      await page.mouse.move(at.x + at.width / 2, at.y + at.height / 2);
      await page.mouse.wheel({ deltaY: content });
      await page.waitForFunction(lastLineShown); // by wheel

      await toTop(page);
      await dragToEnd(page);

      await toTop(page);
      await page.focus('#textBox');
      await page.$eval('#textBox', (m) => m.setSelectionRange(0, 0));
      await page.keyboard.down('Control');
      await page.keyboard.press('End');
      await page.keyboard.up('Control');
      await page.waitForFunction(lastLineShown); // by the caret
    } finally {
      await page.close();
    }
  });
});

// What the page shows in one column, measured.
async function column(page) {
  return page.evaluate((names) => {
    const place = (id) => {
      const e = document.getElementById(id);
      const r = e.getBoundingClientRect();
      const s = getComputedStyle(e);
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
        px: parseFloat(s.fontSize), touch: s.touchAction, zoom: s.zoom };
    };
    return {
      places: Object.fromEntries(names.map((n) => [n, place(n)])),
      wide: document.documentElement.scrollWidth,
      view: innerWidth,
    };
  }, ['gameWindow', 'textBox', 'answerLine', 'solveButton', 'resetButton', 'creditLine', ...keypad]);
}

describe('where the window is wider than the screen the controls fall into one column', () => {
  const views = [
    ['a phone 360 × 640', { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
    ['1280 × 800 at 400 % zoom', { width: 320, height: 200, hasTouch: true, deviceScaleFactor: 4 }],
  ];
  for (const [name, viewport] of views) {
    test(name, async () => {
      const page = await openPage(plain, viewport);
      try {
        const { places, wide, view } = await column(page);
        assert.ok(wide <= view, `no sideways scrolling (${wide} px wide in ${view})`);
        for (const [id, p] of Object.entries(places)) {
          assert.ok(p.left >= 0 && p.right <= view + 0.5, `${id} is within the screen's width`);
          assert.equal(p.zoom, '1', `${id} is not scaled`);
          if (id !== 'gameWindow') assert.ok(p.px >= 14, `${id}'s text is ${p.px} px`);
        }
        const { textBox: memo, answerLine: shown, solveButton: solve, resetButton: reset, creditLine: credit } = places;
        assert.ok(memo.px >= 16, `the text box's text is ${memo.px} px`);
        assert.ok(memo.width >= view - 24, `the text box is the full width (${memo.width} of ${view})`);
        // Down the column: the text box, the answer, the keypad, Solve and Reset, the credit line.
        const pad = keypad.map((id) => places[id]);
        assert.ok(memo.bottom <= shown.top && shown.bottom <= Math.min(...pad.map((k) => k.top)), 'the answer between the text box and the keypad');
        assert.ok(Math.max(...pad.map((k) => k.bottom)) <= Math.min(solve.top, reset.top), 'Solve and Reset below the keypad');
        assert.ok(Math.max(solve.bottom, reset.bottom) <= credit.top, 'the credit line last');
        assert.equal(solve.top, reset.top, 'Solve and Reset side by side');
        assert.ok(solve.right <= reset.left, 'Solve before Reset, as on the window');
        // The keypad keeps the window's grid: the same rows and columns, in the same order.
        for (const a of keypad) {
          for (const b of keypad) {
            const [sa, sb] = [stored[a].rect, stored[b].rect];
            const [pa, pb] = [places[a], places[b]];
            assert.equal(Math.sign(Math.round(pa.left - pb.left)), Math.sign(sa[0] - sb[0]), `${a} and ${b} across`);
            assert.equal(Math.sign(Math.round(pa.top - pb.top)), Math.sign(sa[1] - sb[1]), `${a} and ${b} down`);
          }
        }
        for (const [id, p] of Object.entries(places)) {
          if (stored[id]?.cls.endsWith('Button')) {
            assert.ok(p.width >= 44 && p.height >= 44, `${id} is ${p.width} × ${p.height}`);
            assert.equal(p.touch, 'manipulation', `a double tap on ${id} does not zoom`);
          }
        }

        // A tap is a click: two taps exchange the keys.
        for (const id of ['#key2', '#key8']) await (await page.$(id)).tap();
        assert.equal(await digits(page), '729456183');
        assert.equal(await page.$eval('#answerLine', (a) => a.textContent), '729 - 456 <> 183');

        // The stored tab order still holds.
        await page.focus('#textBox');
        const visited = ['textBox'];
        const stops = tabOrder.filter((id) => !['minusSign', 'equalsSign'].includes(id));
        for (let step = 1; step < stops.length; step += 1) {
          await page.keyboard.press('Tab');
          visited.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(visited, stops);
      } finally {
        await page.close();
      }
    });
  }

  test('in the column the report scrolls into view by touch', async () => {
    const page = await openPage(plain, views[0][1]);
    try {
      await (await page.$('#solveButton')).tap();
      assert.ok(await page.$eval('#textBox', (m) => m.scrollHeight > m.clientHeight), 'the report is longer than the box');
      await dragToEnd(page);
    } finally {
      await page.close();
    }
  });
});


describe('every caption fits its control, in the page\'s own faces', () => {
  const views = [
    ['the window at scale 1', { width: 1280, height: 800 }],
    ['the window at scale 2', { width: 1280, height: 800, deviceScaleFactor: 2 }],
    ['the column on a phone', { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
    ['the column at 400 % zoom', { width: 320, height: 200, hasTouch: true, deviceScaleFactor: 4 }],
  ];
  for (const [name, viewport] of views) {
    test(name, async () => {
      const page = await openPage(bare, viewport);
      try {
        // The longest answer there is: 8 then 2, 4 then 5 make "729 - 546 = 183".
        for (const digit of '8245') {
          await page.evaluate((d) => Array.from(document.querySelectorAll('#gameWindow button')).find((b) => b.textContent === d).click(), digit);
        }
        assert.equal(await page.$eval('#answerLine', (a) => a.textContent), '729 - 546 = 183');
        assert.deepEqual(await page.evaluate(captionsCut), []);
      } finally {
        await page.close();
      }
    });
  }
});

test('at 200 % zoom the stored window shows at its full size and the page scrolls down', async () => {
  const page = await openPage(plain, { width: 640, height: 400, deviceScaleFactor: 2 });
  try {
    const { places, wide, view } = await column(page);
    assert.ok(wide <= view, `no sideways scrolling (${wide} px wide in ${view})`);
    const form = places.gameWindow;
    assert.deepEqual([form.width, form.height], storedWindow.slice(2));
    for (const id of ['textBox', 'solveButton', 'resetButton', ...keypad]) {
      const p = places[id];
      assert.deepEqual([p.left - form.left, p.top - form.top, p.width, p.height], stored[id].rect, id);
    }
    assert.ok(form.bottom > 400, 'the window is taller than the screen');
    await page.mouse.wheel({ deltaY: 1000 });
    await page.waitForFunction(() => document.getElementById('gameWindow').getBoundingClientRect().bottom <= innerHeight);
    assert.ok(await page.evaluate(() => scrollY > 0), 'the page scrolled down to the foot of the window');
  } finally {
    await page.close();
  }
});

test('no page met an error', () => {
  assert.deepEqual(problems, []);
});
