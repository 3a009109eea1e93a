// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The system's Chromium as the page's tests, screenshots and benchmarks start
// it, the shared tables of cases every front end's tests read, the keys as
// the page shows them, its ready state and sounds, and a server that counts
// what it sends.
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve, siteHandler } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// The browser driver from this folder's node_modules, for callers elsewhere.
const driver = createRequire(join(here, 'package.json')).resolve('puppeteer-core');
export const { default: puppeteer } = await import(pathToFileURL(driver).href);

export const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};

// What Chromium needs here: no sandbox only as root (it will not start
// otherwise), and none of its calls home, which this closed network refuses.
// Its languages are English whatever the machine's: a test of another sets its own.
export const chromiumArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--mute-audio', '--lang=en-US',
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// The first of the names that PATH finds, as a full path (which the driver needs).
// The first of the named programs on PATH; a name with a folder is taken as it is.
export function onPath(...names) {
  const given = names.find((name) => name.includes('/'));
  if (given) return given;
  for (const folder of (process.env.PATH ?? '').split(delimiter).filter(Boolean)) {
    for (const name of names) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is on PATH: name it in the environment (DORVANE_CHROMIUM, DORVANE_FIREFOX)`);
}

// DORVANE_CHROMIUM names the browser; else the one on PATH.
export function launchChromium(options = {}) {
  return puppeteer.launch({
    executablePath: process.env.DORVANE_CHROMIUM ?? onPath('chromium', 'chromium-browser'),
    headless: true,
    ...options,
    args: [...chromiumArgs, ...(options.args ?? [])],
  });
}

// A table of cases the window's test reads too: one row a line, columns
// separated by tabs, "\n" in a cell a line break.
export function sharedTable(name, columns, data = env('DORVANE_TEST_DATA')) {
  const rows = readFileSync(join(data, name), 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t').map((cell) => cell.replaceAll('\\n', '\n')));
  for (const row of rows) if (row.length !== columns) throw new Error(`${name}: not ${columns} columns: ${row}`);
  if (rows.length === 0) throw new Error(`${name} has no cases`);
  return rows;
}

// The environment for a Chromium that sees none of the system's faces but
// the one folder given (fonts.conf of its own in a fresh folder): as on a
// machine with none of the page's stand-in faces installed.
export function onlyFaces(folder, faceDir = '/usr/share/fonts/truetype/dejavu') {
  mkdirSync(folder, { recursive: true });
  const conf = join(folder, 'fonts.conf');
  writeFileSync(conf, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>${faceDir}</dir>
  <cachedir>${join(folder, 'cache')}</cachedir>
</fontconfig>
`);
  return { ...process.env, FONTCONFIG_FILE: conf };
}

// The digits the page's keys show in slot order, e.g. "789456123".
export const keyDigits = (page) =>
  page.evaluate(() => Array.from({ length: 9 }, (_, n) => document.getElementById(`key${n + 1}`).textContent).join(''));

// Until the page is ready to play: its first activation has run.
export const pageReady = (page, options = {}) =>
  page.waitForFunction(() => document.documentElement.dataset.state === 'ready', options);

// The name of the game's sound of a length in seconds, by the lengths its
// generator (DORVANE_SOUNDGEN, under node) makes them, to know which one a
// player hears; within 10 ms (the sounds differ by far more).
export function soundNamer(generator = env('DORVANE_SOUNDGEN')) {
  const lengths = execFileSync(process.execPath, [generator, '--list'], { encoding: 'utf8' })
    .trim().split('\n').map((line) => line.split('\t'))
    .map(([name, samples, rate]) => [name, Number(samples) / Number(rate)]);
  return (length) => lengths.find(([, l]) => Math.abs(l - length) < 0.01)?.[0] ?? `a sound of ${length} s`;
}

// A server for the site that counts what it writes on each connection (headers
// included) and logs each request's path, status and coding, and can hold the
// WebAssembly back until let go.
export async function countingServer(site, { holdWasm = false } = {}) {
  const handler = siteHandler(site);
  let letGo;
  const held = holdWasm ? new Promise((go) => { letGo = go; }) : Promise.resolve();
  const requests = [];
  const sockets = new Set();
  const own = await serve(site, 0, async (request, response) => {
    const entry = { path: request.url, status: 0, encoding: '' };
    requests.push(entry);
    response.on('finish', () => {
      entry.status = response.statusCode;
      entry.encoding = response.getHeader('content-encoding') ?? 'none';
    });
    if (request.url.endsWith('.wasm')) await held;
    await handler(request, response);
  });
  own.server.on('connection', (socket) => sockets.add(socket));
  return {
    ...own,
    requests,
    letGo: () => letGo?.(),
    bytes: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
  };
}

// Run in the page (page.evaluate(captionsCut)): each control's caption against its
// room, the text's own box (a range over it) within the control's less its padding,
// and no text past the control's edge (its scrolling width grows past its width
// when the text does not fit).
export function captionsCut() {
  const cut = [];
  for (const control of document.querySelectorAll('#gameWindow > [id]:not(textarea):not(.unseen)')) {
    const style = getComputedStyle(control);
    const room = [control.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      control.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)];
    const range = document.createRange();
    range.selectNodeContents(control);
    const { width, height } = range.getBoundingClientRect();
    if (!control.textContent.trim() || width > room[0] + 0.5 || height > room[1] + 0.5
        || control.scrollWidth > control.clientWidth || control.scrollHeight > control.clientHeight) {
      cut.push(`${control.id} "${control.textContent}" needs ${width.toFixed(1)} × ${height.toFixed(1)} px and has `
        + `${room[0]} × ${room[1]} (scrolls ${control.scrollWidth} × ${control.scrollHeight})`);
    }
  }
  return cut;
}
