// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The system's Chromium as the page's tests, screenshots and benchmarks start
// it, and the shared tables of cases every front end's tests read.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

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
export const chromiumArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--mute-audio',
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// DORVANE_CHROMIUM names the browser; else the one on PATH.
export function launchChromium(options = {}) {
  return puppeteer.launch({
    executablePath: process.env.DORVANE_CHROMIUM ?? 'chromium',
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
