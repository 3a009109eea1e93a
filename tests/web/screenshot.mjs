// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Takes a picture of the page in the system's Chromium, as a player sees it.
// Usage: node screenshot.mjs SITE_FOLDER OUT.png [WIDTH HEIGHT [CLICKS]]
// CLICKS are the key ids to press first, e.g. "Button2,Button8".
import { launchChromium } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const [site, out, width = '502', height = '456', clicks = ''] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node screenshot.mjs SITE_FOLDER OUT.png [WIDTH HEIGHT [CLICKS]]');
  process.exit(2);
}
const server = await serve(site);
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  const narrow = Number(width) < 502;
  await page.setViewport({ width: Number(width), height: Number(height), isMobile: narrow, hasTouch: narrow });
  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  for (const id of clicks.split(',').filter(Boolean)) await page.click(`#${id}`);
  await page.screenshot({ path: out });
  console.log(`wrote ${out} (${width}x${height})`);
} finally {
  await browser.close();
  await server.close();
}
