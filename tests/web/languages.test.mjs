// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page in each language the game speaks, played end to end from the
// shared table of each language's words (the window's test reads it too),
// the language chosen as the language-choice table says, and each
// language's captions within their controls.
//
// Environment: as page.test.mjs.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { captionsCut, launchChromium, pageReady, sharedTable } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const languages = sharedTable('languages.tsv', 9).map(([language, solve, reset, firstLine, resetSpoken, holdsSpoken,
  report, solveSpoken, unknownError]) => ({
  language, solve, reset, firstLine, resetSpoken, holdsSpoken, report, solveSpoken, unknownError,
}));
const choices = sharedTable('language-choice.tsv', 3)
  .map(([name, wanted, spoken]) => ({ name, wanted: wanted.split(' ').filter(Boolean), spoken }));

let browser;
let server;
const problems = [];

before(async () => {
  server = await serve(process.env.DORVANE_SITE);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A page of its own; the browser's languages are the given ones, when given.
async function openPage(address, { viewport = { width: 800, height: 600 }, browserLanguages, withoutWords = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.close = () => context.close();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !(withoutWords && message.text().includes('net::ERR_FAILED'))) {
      problems.push(`console: ${message.text()}`);
    }
  });
  if (withoutWords) {
    await page.setRequestInterception(true);
    page.on('request', (request) => (new URL(request.url()).pathname.startsWith('/lang/') ? request.abort() : request.continue()));
  }
  if (browserLanguages) {
    await page.evaluateOnNewDocument((tags) => {
      Object.defineProperty(navigator, 'languages', { get: () => tags });
    }, browserLanguages);
  }
  // The sound fails while the test says so (an error that is no Error: the game cannot name it).
  await page.evaluateOnNewDocument(() => {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      if ('dorvaneSoundFails' in window) throw window.dorvaneSoundFails;
      return start.apply(this, args);
    };
  });
  await page.setViewport(viewport);
  await page.goto(address);
  await pageReady(page);
  return page;
}

const click = (page, selector) => page.$eval(selector, (element) => element.click());
const clickKeys = async (page, digits) => {
  for (const digit of digits) {
    await page.evaluate((d) => Array.from(document.querySelectorAll('#gameWindow button')).find((b) => b.textContent === d).click(), digit);
  }
};
const spoken = (page) => page.$eval('#Spoken', (s) => s.textContent);
const memo = (page) => page.$eval('#textBox', (m) => ({ value: m.value, puzzle: m.defaultValue }));

describe('each language, played end to end', () => {
  for (const row of languages) {
    test(row.language, async () => {
      const page = await openPage(`${server.url}?lang=${row.language}`);
      try {
        // The address keeps the language, so that a link says which.
        assert.equal(new URL(page.url()).searchParams.get('lang'), row.language);
        assert.equal(await page.evaluate(() => document.documentElement.lang), row.language.replace('_', '-'));
        assert.equal(await page.$eval('#solveButton', (b) => b.textContent), row.solve);
        assert.equal(await page.$eval('#resetButton', (b) => b.textContent), row.reset);
        const { value, puzzle } = await memo(page);
        assert.equal(value, puzzle);
        assert.equal(puzzle.split('\n')[0], row.firstLine);
        await click(page, '#resetButton');
        assert.equal(await spoken(page), row.resetSpoken);
        await clickKeys(page, '8245');
        assert.equal(await page.$eval('#answerLine', (a) => a.textContent), '729 - 546 = 183');
        assert.equal(await spoken(page), row.holdsSpoken);
        await click(page, '#solveButton');
        assert.equal((await memo(page)).value, puzzle + row.report);
        assert.equal(await spoken(page), row.solveSpoken);
        await click(page, '#resetButton');
        assert.equal((await memo(page)).value, puzzle);
        await page.evaluate(() => { window.dorvaneSoundFails = 42; });
        await clickKeys(page, '11');
        assert.equal(await page.$eval('#ErrorBox', (box) => box.open), true);
        assert.equal(await page.$eval('#ErrorText', (t) => t.textContent), row.unknownError);
        assert.notEqual(await page.$eval('#ErrorOk', (b) => b.textContent), '');
      } finally {
        await page.close();
      }
    });
  }
});

describe('the language the page speaks, from the browser\'s languages', () => {
  for (const { name, wanted, spoken: expected } of choices) {
    test(name, async () => {
      const page = await openPage(server.url, { browserLanguages: wanted });
      try {
        assert.equal(await page.evaluate(() => document.documentElement.lang), expected.replace('_', '-'));
      } finally {
        await page.close();
      }
    });
  }

  // As LANGUAGE before LANG on the desktop: an unknown one leaves it to the next.
  test('?lang= before the browser\'s, and English where none is the game\'s', async () => {
    for (const [address, browserLanguages, expected] of [['?lang=cs', ['de'], 'cs'], ['?lang=xx', ['de'], 'de'],
      ['?lang=xx', ['ja'], 'en']]) {
      const page = await openPage(server.url + address, { browserLanguages });
      try {
        assert.equal(await page.evaluate(() => document.documentElement.lang), expected);
        // English: the page as it was made, fetching no words.
        if (expected === 'en') {
          assert.equal(await page.$eval('#solveButton', (b) => b.textContent), 'Solve');
          assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
            .filter((r) => new URL(r.name).pathname.startsWith('/lang/')).length), 0);
        }
      } finally {
        await page.close();
      }
    }
  });
});

// Offline, say, before the page was ever shown in that language: all of it English, none of it half.
test('where a language\'s words do not come, the page plays in English', async () => {
  const page = await openPage(`${server.url}?lang=ru`, { withoutWords: true });
  try {
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.$eval('#solveButton', (b) => b.textContent), 'Solve');
    await click(page, '#solveButton');
    const { value, puzzle } = await memo(page);
    assert.equal(value, puzzle + readFileSync(join(process.env.DORVANE_TEST_DATA, 'solve-report.txt'), 'utf8'));
  } finally {
    await page.close();
  }
});

// The puzzle's text in its box: no more lines than its paragraphs, as the English (a
// mirror of the text box, with its width, font and breaking, counts them).
function puzzleLines() {
  const box = document.getElementById('textBox');
  const style = getComputedStyle(box);
  const mirror = document.createElement('div');
  for (const p of ['font', 'letterSpacing', 'whiteSpace', 'overflowWrap', 'wordBreak', 'paddingLeft', 'paddingRight',
    'boxSizing', 'borderLeftWidth', 'borderRightWidth', 'borderStyle', 'tabSize']) mirror.style[p] = style[p];
  mirror.style.width = `${box.getBoundingClientRect().width}px`;
  mirror.style.position = 'absolute';
  mirror.style.visibility = 'hidden';
  document.body.append(mirror);
  const lines = (text) => text.split('\n').slice(0, -1).reduce((sum, paragraph) => {
    mirror.textContent = paragraph || ' ';
    const range = document.createRange();
    range.selectNodeContents(mirror);
    return sum + new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top))).size;
  }, 0);
  const puzzle = box.defaultValue;
  const drawn = lines(puzzle);
  mirror.remove();
  return { lines: drawn, paragraphs: puzzle.split('\n').length - 1 };
}

describe('every language\'s captions fit their controls', () => {
  const views = [
    ['the window', { width: 1280, height: 800 }],
    ['the column on a phone', { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ];
  for (const [name, viewport] of views) {
    test(name, async () => {
      const cut = [];
      for (const { language } of languages) {
        const page = await openPage(`${server.url}?lang=${language}`, { viewport });
        try {
          await page.evaluate(() => document.fonts.ready);
          await clickKeys(page, '8245');
          cut.push(...(await page.evaluate(captionsCut)).map((c) => `${language}: ${c}`));
          const found = await page.evaluate(puzzleLines);
          // In the window's place the puzzle breaks no line (as the English does not).
          if (viewport.width > 502 && found.lines > found.paragraphs) {
            cut.push(`${language}: the puzzle takes ${found.lines} lines for ${found.paragraphs}`);
          }
        } finally {
          await page.close();
        }
      }
      assert.deepEqual(cut, []);
    });
  }
});

test('no page met an error', () => {
  assert.deepEqual(problems, []);
});
