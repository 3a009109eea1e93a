// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Takes a picture of the page in the system's Chromium, as a player sees it.
// Usage: node screenshot.mjs SITE_FOLDER OUT.png [WIDTH HEIGHT [CLICKS [ZOOM]]] [--no-system-faces] [--lang=LANGUAGE]
// CLICKS are the key ids to press first, e.g. "key2,key8" ("" for none).
// ZOOM z is the browser's zoom on a WIDTH × HEIGHT screen: a viewport of
// WIDTH/z × HEIGHT/z at device scale z. --no-system-faces hides the system's
// faces from Chromium but DejaVu. --lang=fr opens the page as ?lang=fr. The
// whole page is taken, below the screen too.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, onlyFaces, pageReady } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const flags = process.argv.slice(2).filter((a) => a.startsWith('--'));
const [site, out, width = '502', height = '456', clicks = '', zoom = '1'] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const language = flags.find((f) => f.startsWith('--lang='))?.slice('--lang='.length);
if (!site || !out || flags.some((f) => f !== '--no-system-faces' && !f.startsWith('--lang='))) {
  console.error('usage: node screenshot.mjs SITE_FOLDER OUT.png [WIDTH HEIGHT [CLICKS [ZOOM]]] [--no-system-faces] [--lang=LANGUAGE]');
  process.exit(2);
}
const faceless = flags.includes('--no-system-faces') ? mkdtempSync(join(tmpdir(), 'dorvane-faces-')) : null;
const server = await serve(site);
const browser = await launchChromium(faceless ? { env: onlyFaces(faceless) } : {});
try {
  const page = await browser.newPage();
  const z = Number(zoom);
  const narrow = Number(width) < 502 && z === 1;
  await page.setViewport({
    width: Math.round(Number(width) / z), height: Math.round(Number(height) / z), deviceScaleFactor: z,
    isMobile: narrow, hasTouch: narrow,
  });
  await page.goto(language ? `${server.url}?lang=${encodeURIComponent(language)}` : server.url);
  await pageReady(page);
  for (const id of clicks.split(',').filter(Boolean)) await page.click(`#${id}`);
  await page.screenshot({ path: out, fullPage: true });
  console.log(`wrote ${out} (${width}x${height} at ${z * 100} %${faceless ? ', no system faces' : ''}${language ? `, in ${language}` : ''})`);
} finally {
  await browser.close();
  await server.close();
  if (faceless) rmSync(faceless, { recursive: true, force: true });
}
