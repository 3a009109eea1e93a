// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page in one browser engine (DORVANE_ENGINE: chromium, firefox or
// webkit, through engines.mjs): played by click, touch where the engine has
// it, and keyboard from the tables the desktop plays too; Solve's report
// byte for byte; where each control stands on a desktop, a phone upright and
// sideways, at 400 % zoom, with scroll bars that take room and with a
// visitor's minimum font size; its own faces; offline after a first visit
// that fetches each file once, in a private window too; axe-core; what a
// browser without WebAssembly or JavaScript shows; and no console error.
//
// Environment: DORVANE_ENGINE, DORVANE_SITE, DORVANE_CONTROLS, DORVANE_TEST_DATA,
// DORVANE_FACES, DORVANE_SOUNDGEN, DORVANE_CHROMIUM or DORVANE_FIREFOX.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { countingServer, env, sharedTable, soundNamer } from './chromium.mjs';
import { launchEngine } from './engines.mjs';
import { serve } from '../../web/serve.mjs';

const engineName = env('DORVANE_ENGINE');
const site = env('DORVANE_SITE');
const data = env('DORVANE_TEST_DATA');
const faces = JSON.parse(readFileSync(env('DORVANE_FACES'), 'utf8'));
const report = readFileSync(join(data, 'solve-report.txt'), 'utf8');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const soundNamed = soundNamer();

const playTable = sharedTable('play.tsv', 5)
  .map(([name, clicks, keys, shown, heard]) => ({ name, clicks, keys, shown, heard: heard ? heard.split(',') : [] }));
const solveTable = sharedTable('solve.tsv', 3);
const viewErrorTable = sharedTable('view-errors.tsv', 6)
  .map(([name, call, failing, then, keys, errors]) => ({ name, call, failing, then, keys, errors: Number(errors) }));

// The controls as the page's generator read them from the stored layout
// (DORVANE_CONTROLS): each one's class, place, caption and whether it is
// enabled, and the tab order.
const { controls, tabOrder } = JSON.parse(readFileSync(env('DORVANE_CONTROLS'), 'utf8'));
const ids = {
  textBox: 'textBox',
  answer: 'answerLine',
  keys: Array.from({ length: 9 }, (_, n) => `key${n + 1}`),
  signs: ['minusSign', 'equalsSign'],
  solve: 'solveButton',
  reset: 'resetButton',
  credit: 'creditLine',
};
const buttons = [...ids.keys, ...ids.signs, ids.solve, ids.reset];
const placed = Object.entries(controls).filter(([, c]) => !['QWidget', 'QScrollArea'].includes(c.class))
  .map(([name, c]) => ({ name, cls: c.class, rect: c.rect }));

let engine;
let server;
const problems = []; // every page's console errors and uncaught errors

before(async () => {
  server = await serve(site);
  engine = await launchEngine(engineName);
});

after(async () => {
  await engine?.close();
  await server?.close();
});

// The sounds the page starts, by length: Web Audio's start, listened to once the game is ready.
function listen() {
  window.dorvaneHeard = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.dorvaneHeard.push(this.buffer.duration);
    return start.apply(this, args);
  };
}

const ready = (page) => page.waitFor(() => document.documentElement.dataset.state === 'ready');

// A page of the site, ready to play, in a browser of the engine (this test's unless given).
async function open(viewport = { width: 1280, height: 800 }, { browser = engine, url = server.url } = {}) {
  const page = await browser.newPage(viewport);
  const close = page.close;
  page.close = async () => {
    problems.push(...page.problems);
    await close();
  };
  await page.goto(url);
  await ready(page);
  // A first visit then hands its files to the service worker: a page left before that is
  // done makes WebKit log the cache operations it cut short, so each test starts after it.
  await page.evaluate(() => navigator.serviceWorker?.ready.then(() => true));
  await page.evaluate(listen);
  return page;
}

async function fresh(page) {
  await page.reload();
  await ready(page);
  await page.evaluate(listen);
}

const digits = (page) => page.evaluate((keys) => keys.map((id) => document.getElementById(id).textContent).join(''), ids.keys);
const shown = (page, id) => page.evaluate((i) => document.getElementById(i).textContent, id);
const textBox = (page) => page.evaluate((id) => document.getElementById(id).value, ids.textBox);
const heard = async (page) => (await page.evaluate(() => window.dorvaneHeard)).map(soundNamed);
const activeId = (page) => page.evaluate(() => document.activeElement.id);

// Digits click the key showing them; R is Reset, S is Solve, - and = the signs.
async function play(page, clicks, press = (p, selector) => p.click(selector)) {
  for (const c of clicks) {
    let id = { R: ids.reset, S: ids.solve, '-': ids.signs[0], '=': ids.signs[1] }[c];
    if (!id) {
      id = await page.evaluate((keys, digit) => keys.find((k) => document.getElementById(k).textContent === digit), ids.keys, c);
      assert.ok(id, `no key shows ${c}`);
    }
    await press(page, `#${id}`);
  }
}

describe(`the page in ${engineName}`, () => {
  let page;
  let puzzle;
  // Does this engine make sound here (a Web Audio context of its own)?
  let sounding;
  before(async () => {
    page = await open();
    puzzle = await page.evaluate((id) => document.getElementById(id).defaultValue, ids.textBox);
    sounding = await page.evaluate(async () => {
      try {
        const context = new AudioContext();
        await context.close();
        return true;
      } catch {
        return false;
      }
    });
  });
  after(() => page.close());

  describe('play by click, from the table the desktop plays too', () => {
    for (const row of playTable) {
      test(row.name, async () => {
        await fresh(page);
        await play(page, row.clicks);
        assert.equal(await digits(page), row.keys);
        assert.equal(await shown(page, ids.answer), row.shown);
        if (sounding) assert.deepEqual(await heard(page), row.heard);
      });
    }
  });

  test('play by keyboard: Tab walks the stored order past the signs, Space and Enter press the key that has the focus', async () => {
    await fresh(page);
    assert.equal(await activeId(page), ids.textBox);
    const stops = tabOrder.filter((id) => !ids.signs.includes(id));
    const visited = [await activeId(page)];
    for (let step = 1; step < stops.length; step += 1) {
      await page.press('Tab');
      visited.push(await activeId(page));
    }
    assert.deepEqual(visited, stops);
    await page.press('Shift+Tab');
    assert.equal(await activeId(page), stops.at(-2));
    for (const [key, id] of [['Space', ids.keys[1]], ['Enter', ids.keys[7]]]) {
      await page.focus(`#${id}`);
      await page.press(key);
    }
    assert.equal(await digits(page), '729456183');
    assert.equal(await shown(page, ids.answer), '729 - 456 <> 183');
  });

  describe('Solve\'s report, byte for byte, from the table the desktop uses too', () => {
    for (const [name, before, typed] of solveTable) {
      test(name, async () => {
        await fresh(page);
        await play(page, before);
        await page.focus(`#${ids.textBox}`);
        await page.evaluate((id) => { const box = document.getElementById(id); box.setSelectionRange(box.value.length, box.value.length); }, ids.textBox);
        for (const [n, part] of typed.split('\\S').entries()) {
          if (n > 0) await page.press('Shift+Enter');
          await page.type(part);
        }
        await play(page, 'S');
        assert.equal(await textBox(page), puzzle + report);
        assert.equal(await digits(page), '789456123');
        assert.equal(await page.evaluate((id) => document.getElementById(id).disabled, ids.solve), true);
      });
    }
  });

  // The page's part of a call that fails (window.dorvaneFails): the sound's
  // start, or the text of the answer line or of a key, throws.
  function failWhenAsked(call) {
    window.dorvaneFails = false;
    const failing = () => {
      if (window.dorvaneFails) throw new Error('The page refused');
    };
    if (call === 'playSound') {
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        failing();
        return start.apply(this, args);
      };
      return;
    }
    const text = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
    const ids = call === 'showAnswer' ? ['answerLine'] : Array.from({ length: 9 }, (_, n) => `key${n + 1}`);
    for (const id of ids) {
      Object.defineProperty(document.getElementById(id), 'textContent', {
        get() { return text.get.call(this); },
        set(value) { failing(); text.set.call(this, value); },
      });
    }
  }

  describe('a call to the page that fails inside a handler leaves no key chosen (the table the desktop plays too)', () => {
    for (const row of viewErrorTable) {
      test(row.name, async (t) => {
        if (row.call === 'playSound' && !sounding) {
          t.skip('no sound in this engine here');
          return;
        }
        await fresh(page);
        await page.evaluate(failWhenAsked, row.call);
        let errors = 0;
        // Each click, and the error box closed whenever it shows.
        const clickThrough = async (p, selector) => {
          await p.click(selector);
          if (await p.evaluate(() => document.getElementById('ErrorBox').open)) {
            errors += 1;
            await p.click('#ErrorOk');
            await p.waitFor(() => !document.getElementById('ErrorBox').open);
          }
        };
        await page.evaluate(() => { window.dorvaneFails = true; });
        await play(page, row.failing, clickThrough);
        await page.evaluate(() => { window.dorvaneFails = false; });
        await play(page, row.then, clickThrough);
        assert.equal(await digits(page), row.keys);
        assert.equal(errors, row.errors);
      });
    }
  });

  test('a clicked key shows the focus frame the window\'s clicked key shows, and nothing else changes', async () => {
    await fresh(page);
    const look = (id) => page.evaluate((i) => {
      const s = getComputedStyle(document.getElementById(i));
      return { background: s.backgroundImage + s.backgroundColor, color: s.color, border: s.borderColor, text: document.getElementById(i).textContent };
    }, id);
    const before = await look(ids.keys[0]);
    await page.click(`#${ids.keys[0]}`);
    assert.equal(await activeId(page), ids.keys[0], 'the clicked key has the focus');
    const ring = await page.evaluate((i) => {
      const s = getComputedStyle(document.getElementById(i));
      return { style: s.outlineStyle, width: parseFloat(s.outlineWidth), colour: s.outlineColor };
    }, ids.keys[0]);
    assert.notEqual(ring.style, 'none', 'a focus frame shows');
    assert.ok(ring.width >= 2, `the frame is ${ring.width} px`);
    assert.ok(contrast(ring.colour, 'rgb(239, 239, 239)') >= 3, `the frame (${ring.colour}) stands out from the page`);
    // Moving the pointer off leaves the key as it was, but for the frame.
    await page.click(`#${ids.answer}`);
    await page.focus(`#${ids.keys[0]}`);
    assert.deepEqual(await look(ids.keys[0]), before);
    // The first click only picks: the second still exchanges.
    await page.click(`#${ids.keys[6]}`);
    assert.equal(await digits(page), '189456723');
  });

  test('no caption can be selected as text', async () => {
    await fresh(page);
    const styles = await page.evaluate((list) => list.map((id) => {
      const s = getComputedStyle(document.getElementById(id));
      return `${id} ${s.userSelect ?? s.webkitUserSelect} ${s.webkitUserSelect ?? s.userSelect}`;
    }), [...buttons, ids.answer, ids.credit]);
    for (const line of styles) assert.match(line, /^\w+ none none$/);
  });

  test('axe-core finds no violation at the start, after an exchange and after Solve', async () => {
    await fresh(page);
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    for (const step of ['', '82', 'S']) {
      await play(page, step);
      const found = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] })
        .then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
      assert.deepEqual(found, [], `after "${step}"`);
    }
  });

  test('every control stands where the layout puts it, on a desktop', async () => {
    await fresh(page);
    const places = await page.evaluate((names) => {
      const form = document.getElementById('gameWindow').getBoundingClientRect();
      return Object.fromEntries(names.map((n) => {
        const r = document.getElementById(n).getBoundingClientRect();
        return [n, [r.left - form.left, r.top - form.top, r.width, r.height].map((v) => Math.round(v * 100) / 100)];
      }));
    }, placed.map((w) => w.name));
    for (const w of placed) {
      if (w.cls === 'QLabel') assert.deepEqual([places[w.name][0], places[w.name][1]], w.rect.slice(0, 2), w.name);
      else assert.deepEqual(places[w.name], w.rect, w.name);
    }
  });

  test('its own faces: each of those it shows fetched once and drawn in every control', async () => {
    await fresh(page);
    await page.evaluate(() => document.fonts.ready);
    const got = await page.evaluate((list) => ({
      loaded: Array.from(document.fonts).filter((f) => f.status !== 'unloaded').map((f) => [f.family.replaceAll('"', ''), f.weight, f.status]),
      fetched: performance.getEntriesByType('resource').filter((r) => r.name.endsWith('.woff2')).map((r) => new URL(r.name).pathname.slice(1)).sort(),
      families: list.map((id) => getComputedStyle(document.getElementById(id)).fontFamily.split(',')[0].replaceAll('"', '').trim()),
    }), [ids.textBox, ids.answer, ids.credit, ...buttons]);
    const weight = (w) => ({ normal: '400', bold: '700' })[w] ?? String(w);
    const face = ([family, w, status]) => `${family} ${weight(w)} ${status}`;
    assert.deepEqual(got.loaded.map(face).sort(), faces.bundled.faces.map((f) => face([faces.bundled.family, f.weight, 'loaded'])).sort());
    assert.deepEqual(got.fetched, faces.bundled.faces.map((f) => f.file).sort(), 'the faces an English page shows');
    assert.deepEqual([...new Set(got.families)], [faces.bundled.family]);
  });
});

// WCAG's contrast ratio of two CSS colours.
function contrast(a, b) {
  const lum = (colour) => {
    const [r, g, bl] = colour.match(/[\d.]+/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// Where each control is and how big its text, in the page as shown.
const measure = (page) => page.evaluate((list, box) => {
  const places = Object.fromEntries(list.map((id) => {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    return [id, { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height, px: parseFloat(getComputedStyle(e).fontSize) }];
  }));
  return { places, wide: document.documentElement.scrollWidth, view: document.documentElement.clientWidth, boxPx: places[box].px };
}, [ids.textBox, ids.answer, ids.credit, ...buttons], ids.textBox);

function fitsTheScreen({ places, wide, view, boxPx }, where) {
  assert.ok(wide <= view, `${where}: no sideways scrolling (${wide} px wide in ${view})`);
  for (const [id, p] of Object.entries(places)) {
    assert.ok(p.left >= 0 && p.right <= view + 0.5, `${where}: ${id} is within the screen's width (${p.left}–${p.right} of ${view})`);
  }
  for (const id of buttons) {
    assert.ok(places[id].width >= 44 && places[id].height >= 44, `${where}: ${id} is ${places[id].width} × ${places[id].height}`);
  }
  assert.ok(places[ids.credit].height >= 44, `${where}: the credit line is ${places[ids.credit].height} px high`);
  assert.ok(boxPx >= 16, `${where}: the text box's text is ${boxPx} px`);
}

describe('phones and small screens', () => {
  // A phone upright, a small one, and two held sideways; touch where the engine has it.
  const screens = [[360, 640], [320, 568], [640, 360], [844, 390]];
  for (const [width, height] of screens) {
    test(`${width} × ${height}: every control on screen, none under 44 px, no text box under 16 px; a tap is a click`, async () => {
      const page = await open({ width, height, touch: true, mobile: true });
      try {
        fitsTheScreen(await measure(page), `${width} × ${height}`);
        const press = engine.hasTouch ? (p, selector) => p.tap(selector) : undefined;
        await play(page, '82', press);
        assert.equal(await digits(page), '729456183');
        assert.equal(await shown(page, ids.answer), '729 - 456 <> 183');
      } finally {
        await page.close();
      }
    });
  }

  test('after Solve the report\'s first line is in view', async () => {
    const page = await open({ width: 360, height: 640, touch: true, mobile: true });
    try {
      await play(page, 'S');
      const seen = await page.evaluate((id) => {
        const box = document.getElementById(id);
        // The report's first line: a copy of the text box's text up to it, at its width.
        const style = getComputedStyle(box);
        const copy = document.createElement('div');
        for (const p of ['fontFamily', 'fontSize', 'fontWeight', 'lineHeight', 'whiteSpace', 'overflowWrap', 'wordBreak', 'letterSpacing', 'wordSpacing']) copy.style[p] = style[p];
        Object.assign(copy.style, { position: 'absolute', visibility: 'hidden', width: `${box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px` });
        copy.textContent = box.defaultValue;
        document.body.append(copy);
        const top = copy.getBoundingClientRect().height + parseFloat(style.paddingTop);
        copy.remove();
        const line = parseFloat(style.lineHeight);
        const r = box.getBoundingClientRect();
        return {
          inBox: top >= box.scrollTop && top + line <= box.scrollTop + box.clientHeight,
          onScreen: r.top + top - box.scrollTop >= 0 && r.top + top - box.scrollTop + line <= innerHeight,
          overflows: box.scrollHeight > box.clientHeight,
        };
      }, ids.textBox);
      assert.ok(seen.overflows, 'the report is longer than the box');
      assert.ok(seen.inBox, 'the report\'s first line is in the box\'s view');
      assert.ok(seen.onScreen, 'and on the screen');
    } finally {
      await page.close();
    }
  });

  test('1280 × 800 at 400 % zoom: every control on screen, none under 44 px', async () => {
    const zoomed = await launchEngine(engineName, { zoom: 4 });
    try {
      const page = await open({ width: 1280, height: 800 }, { browser: zoomed });
      fitsTheScreen(await measure(page), '400 %');
      await page.close();
    } finally {
      await zoomed.close();
    }
  });
});

test('no sideways scroll at any width where scroll bars take room', async () => {
  const barred = await launchEngine(engineName, { scrollBars: true });
  try {
    const page = await open({ width: 530, height: 420 }, { browser: barred });
    const bar = await page.evaluate(() => innerWidth - document.documentElement.clientWidth);
    for (let width = 490; width <= 530; width += 1) {
      await page.resize({ width, height: 420 });
      await page.waitFor((w) => innerWidth === w, width);
      const { wide, view } = await measure(page);
      assert.ok(wide <= view, `at ${width} px (a bar of ${bar} px): ${wide} px wide in ${view}`);
    }
    await page.close();
  } finally {
    await barred.close();
  }
});

test('a visitor\'s minimum font size of 20 px: every text inside its control, the statement\'s lines unbroken', async () => {
  const large = await launchEngine(engineName, { minimumFontSize: 20 });
  try {
    const page = await open({ width: 1280, height: 800 }, { browser: large });
    const found = await page.evaluate((list, box) => {
      const clipped = list.filter((id) => {
        const e = document.getElementById(id);
        return e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1;
      });
      // The statement's lines as the box breaks them: a line that wraps makes its copy taller than one line.
      const e = document.getElementById(box);
      const style = getComputedStyle(e);
      const copy = document.createElement('div');
      for (const p of ['fontFamily', 'fontSize', 'lineHeight', 'whiteSpace', 'overflowWrap', 'letterSpacing', 'wordSpacing']) copy.style[p] = style[p];
      Object.assign(copy.style, { position: 'absolute', visibility: 'hidden', width: `${e.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px` });
      document.body.append(copy);
      const line = (text) => { copy.textContent = text || ' '; return copy.getBoundingClientRect().height; };
      const one = line('x');
      const wrapped = e.value.split('\n').filter((text) => line(text) > one * 1.5);
      copy.remove();
      // The browser's minimum in force: a text asked for at 1 px is drawn at least 20 px high.
      const probe = document.createElement('span');
      probe.textContent = 'x';
      probe.style.fontSize = '1px';
      document.body.append(probe);
      const drawn = probe.getBoundingClientRect().height;
      probe.remove();
      return { clipped, wrapped, drawn };
    }, [ids.answer, ids.credit, ...buttons], ids.textBox);
    assert.ok(found.drawn >= 20, `the minimum is in force (a 1 px text drawn ${found.drawn} px high)`);
    assert.deepEqual(found.clipped, [], 'text outside its control');
    assert.deepEqual(found.wrapped, [], 'lines of the statement broken');
    await page.close();
  } finally {
    await large.close();
  }
});

test('after the first visit the game plays with the server gone', async () => {
  const own = await serve(site);
  const page = await open(undefined, { url: own.url });
  try {
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload();
    await ready(page);
    await page.waitFor(() => navigator.serviceWorker.controller !== null);
    const online = page.problems.length;
    await own.close();
    await page.reload();
    await ready(page);
    await play(page, '8245');
    assert.equal(await shown(page, ids.answer), '729 - 546 = 183');
    // With the server gone, an engine may say that it could not reach it (WebKit, when it
    // looks for a newer service worker): that is no fault of the page's.
    const offline = page.problems.slice(online);
    assert.deepEqual(offline.filter((p) => !/Cannot load http:\/\/127\.0\.0\.1:\d+\/sw\.js/.test(p)), []);
    page.problems.splice(online);
  } finally {
    await page.close();
  }
});

// A private window may keep no HTTP cache the service worker can read (WebKitGTK's keeps
// none): the page hands the worker the files it was given, itself included, and the
// worker keeps each only if it is the file byte for byte.
test('a first visit in a private window fetches each file once: the service worker keeps what the page hands it, byte for byte', async () => {
  const counted = await countingServer(site);
  const privately = await launchEngine(engineName, { privately: true });
  try {
    const page = await open(undefined, { browser: privately, url: counted.url });
    // Offline play is set up once the service worker has stored what it keeps.
    const kept = await page.evaluate(() => navigator.serviceWorker.ready
      .then(() => caches.keys()).then((names) => caches.open(names[0])).then((store) => store.keys())
      .then((keys) => keys.map((k) => new URL(k.url).pathname)));
    const paths = counted.requests.map((r) => r.path);
    const byPage = paths.slice(0, paths.indexOf('/sw.js'));
    const twice = (list) => list.filter((path, n) => list.indexOf(path) !== n);
    assert.ok(byPage.includes('/dorvane_web.wasm'), `the page fetched its WebAssembly: ${byPage.join(' ')}`);
    assert.deepEqual(twice(byPage), [], `the page fetched twice: ${byPage.join(' ')}`);
    assert.deepEqual(twice(paths), [], `fetched twice: ${paths.join(' ')}`);
    assert.deepEqual(counted.requests.filter((r) => r.status !== 200), [], 'every request found its file');
    for (const file of ['/', '/dorvane_web.wasm', '/faces/narrow-regular.woff2', '/manifest.webmanifest']) assert.ok(kept.includes(file), `${file} is kept`);
    // A file the worker fetched has the server's tag; one the page handed over has none.
    const handed = ['index.html', 'dorvane_web.wasm', ...faces.bundled.faces.map((face) => face.file)];
    const storedCopies = await page.evaluate((files) => caches.keys().then((names) => caches.open(names[0]))
      .then((store) => Promise.all(files.map((file) => store.match(file === 'index.html' ? './' : file)
        .then((response) => response.arrayBuffer().then((bytes) => crypto.subtle.digest('SHA-256', bytes))
          .then((sum) => `${file} ${response.headers.has('etag') ? 'fetched' : 'handed over'} ${Array.from(new Uint8Array(sum), (b) => b.toString(16).padStart(2, '0')).join('')}`))))), handed);
    assert.deepEqual(storedCopies, handed.map((file) => `${file} handed over ${createHash('sha256').update(readFileSync(join(site, file))).digest('hex')}`));
    const moved = (list) => counted.requests.slice(0, list.length);
    process.stdout.write(`# ${engine.version}: a private first visit moved ${counted.bytes()} bytes in ${paths.length} requests`
      + ` (the page's own: ${moved(byPage).length} requests), encodings ${[...new Set(counted.requests.map((r) => r.encoding))].join(' ')}\n`);
    await page.close();
  } finally {
    await privately.close();
    await counted.close();
  }
});

test('without WebAssembly the page says the game cannot start here, and plays nothing', async () => {
  const without = await launchEngine(engineName, { wasm: false });
  try {
    const page = await without.newPage({ width: 1280, height: 800 });
    await page.goto(server.url);
    await page.waitFor((id) => document.getElementById(id).textContent !== '', ids.answer);
    assert.equal(await shown(page, ids.answer), 'The game could not start in this browser.');
    assert.ok(await page.evaluate((id) => {
      const line = document.getElementById(id);
      return line.scrollWidth <= line.clientWidth && line.getBoundingClientRect().right <= document.getElementById('gameWindow').getBoundingClientRect().right;
    }, ids.answer), 'the word shows whole, within the window');
    assert.deepEqual(await page.evaluate((list) => list.filter((id) => !document.getElementById(id).disabled), [...ids.keys, ids.solve, ids.reset]), []);
    assert.deepEqual(page.problems.filter((p) => p.startsWith('page error')), []);
    await page.close();
  } finally {
    await without.close();
  }
});

test('without JavaScript the page says it needs it', async () => {
  const without = await launchEngine(engineName, { script: false });
  try {
    const page = await without.newPage({ width: 1280, height: 800 });
    await page.goto(server.url);
    const note = await page.evaluate(() => {
      const e = document.getElementById('NoScript');
      return e ? { text: e.textContent, shown: e.getBoundingClientRect().height > 0 } : null;
    });
    assert.ok(note?.shown, 'a word for the visitor shows');
    assert.match(note.text, /JavaScript/);
    await page.close();
  } finally {
    await without.close();
  }
});

test('no page met an error', () => {
  assert.deepEqual(problems, []);
});
