// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The page as auditing tools see it: axe-core finds no violation in any of
// the page's views, and Lighthouse (mobile) passes every audit of its
// accessibility, best-practices and SEO categories. The performance figures
// are printed for the record, not checked.
//
// Environment: DORVANE_SITE, DORVANE_CHROMIUM.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import lighthouse from 'lighthouse';
import { env, launchChromium, pageReady } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
let server;

before(async () => {
  server = await serve(env('DORVANE_SITE'));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A zoom z is a viewport of 1280/z x 800/z at device scale z.
const views = {
  'a desktop at 1280 x 800': { width: 1280, height: 800 },
  'a phone at 360 x 640': { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'a desktop at zoom 400 %': { width: 320, height: 200, deviceScaleFactor: 4 },
};

// Before any script of the page: the sounds fail to start while the test says
// so, which makes the handler playing one fail.
function failingSounds() {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    if ('dorvaneSoundFails' in window) throw window.dorvaneSoundFails;
    return start.apply(this, args);
  };
}

// axe-core's violations, each with the places it found it. The page's policy
// lets no script in by a tag; the test's own evaluation is not the page's.
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const found = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return found.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('axe-core', () => {
  for (const [name, viewport] of Object.entries(views)) {
    test(`no violation on ${name}: at the start, after an exchange, after Solve, with the error box up`, async () => {
      const page = await browser.newPage();
      try {
        await page.setViewport(viewport);
        await page.evaluateOnNewDocument(failingSounds);
        await page.goto(server.url);
        await pageReady(page);
        assert.deepEqual(await violations(page), [], 'at the start');
        await page.click('#key2');
        await page.click('#key8');
        assert.equal(await page.$eval('#answerLine', (label) => label.textContent), '729 - 456 <> 183');
        assert.deepEqual(await violations(page), [], 'after an exchange');
        await page.click('#solveButton');
        assert.equal(await page.$eval('#solveButton', (button) => button.disabled), true);
        assert.deepEqual(await violations(page), [], 'after Solve');
        await page.click('#resetButton');
        await page.evaluate(() => { window.dorvaneSoundFails = new Error('No sound today'); });
        await page.click('#key2');
        await page.click('#key8');
        assert.equal(await page.$eval('#ErrorBox', (box) => box.open), true);
        assert.deepEqual(await violations(page), [], 'with the error box up');
      } finally {
        await page.close();
      }
    });
  }
});

describe('Lighthouse, mobile', () => {
  const checked = ['accessibility', 'best-practices', 'seo'];
  let report;
  before(async () => {
    const page = await browser.newPage();
    try {
      const result = await lighthouse(server.url, {
        logLevel: 'error',
        output: 'json',
        onlyCategories: ['performance', ...checked],
      }, undefined, page);
      report = result.lhr;
    } finally {
      await page.close();
    }
  });

  test('the figures, for the record', (t) => {
    assert.equal(report.configSettings.formFactor, 'mobile');
    for (const [id, category] of Object.entries(report.categories)) t.diagnostic(`${id}: ${Math.round(category.score * 100)}`);
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
      'cumulative-layout-shift', 'max-potential-fid', 'interactive', 'total-byte-weight']) {
      const audit = report.audits[id];
      if (audit) t.diagnostic(`${audit.title}: ${audit.displayValue ?? audit.numericValue}`);
    }
    for (const ref of report.categories.performance.auditRefs) {
      const audit = report.audits[ref.id];
      if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative') {
        t.diagnostic(`performance flags: ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
      }
    }
  });

  for (const id of checked) {
    test(`${id}: every audit passes`, () => {
      const category = report.categories[id];
      const failing = category.auditRefs
        .map((ref) => report.audits[ref.id])
        .filter((audit) => ['binary', 'numeric', 'metricSavings'].includes(audit.scoreDisplayMode) && audit.score !== 1)
        .map((audit) => `${audit.id} (${audit.score}): ${audit.title}`);
      assert.deepEqual(failing, []);
      assert.equal(category.score, 1);
    });
  }
});
