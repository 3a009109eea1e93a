// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Finishes the web page's folder for any static host: the page with its
// stylesheet and its script (minified) inside it, the service worker given
// the files to keep offline and what each holds, and a gzip and a brotli copy
// beside each file that compresses.
// Usage: node packsite.mjs LINKED_JS PAGE_DIR SERVICE_WORKER SITE
//   LINKED_JS: the script emcc linked (its .wasm beside it), PAGE_DIR: the
//   page and stylesheet uigen.py made, SERVICE_WORKER: web/sw.js
import { createHash } from 'node:crypto';
import { copyFileSync, readdirSync, readFileSync, rmSync, statSync, unlinkSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// terser, pinned by the lockfile beside the page's tests (npm ci there).
const here = dirname(fileURLToPath(import.meta.url));
const terserPath = createRequire(join(here, '../tests/web/package.json')).resolve('terser');
const { minify } = await import(pathToFileURL(terserPath).href);

const [linked, made, worker, site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node packsite.mjs LINKED_JS PAGE_DIR SERVICE_WORKER SITE');
  process.exit(2);
}

// What compresses: text and the WebAssembly (PNG and WOFF2 are compressed already).
const COMPRESSIBLE = /\.(html|css|js|mjs|wasm|webmanifest|json|svg|txt)$/;
// What the page may need offline (not, say, a licence text).
const OFFLINE = /\.(html|css|js|wasm|webmanifest|png|svg|ico|woff2)$/;
// What only some pages fetch (another language's words, another script's
// faces) is kept once a page has fetched it, never on an English first visit.
const WHEN_NEEDED = /^(lang\/|faces\/[^/]+\.[a-z-]+\.woff2$)/;

const files = (folder) => readdirSync(folder).flatMap((name) => {
  const path = join(folder, name);
  return statSync(path).isDirectory() ? files(path) : [path];
});

async function minified(text) {
  const result = await minify(text, { ecma: 2020, compress: { passes: 2 }, mangle: true });
  return result.code;
}

const digest = (bytes) => createHash('sha256').update(bytes).digest('base64');

// One file for the page: nothing waits on a second request before the first
// paint, and the page can hand the service worker every byte it was given (a
// private window may have no cache the worker could read them from). The
// security policy names the stylesheet and the script by their hashes.
function inlined(page, tag, element, text, directive) {
  if (!page.includes(tag)) throw new Error(`the page has no ${tag}`);
  if (new RegExp(`</${element}|<!--`, 'i').test(text)) throw new Error(`the ${element} would end early inside the page`);
  const policy = `${directive} 'self'`;
  if (!page.includes(policy)) throw new Error(`the page's security policy has no ${policy}`);
  return page.replace(tag, () => `<${element}>${text}</${element}>`).replace(policy, `${directive} 'sha256-${digest(text)}'`);
}
let page = readFileSync(join(made, 'index.html'), 'utf8');
page = inlined(page, '<link rel="stylesheet" href="dorvane.css">', 'style', readFileSync(join(made, 'dorvane.css'), 'utf8'), 'style-src');
page = inlined(page, `<script src="${basename(linked)}"></script>`, 'script', await minified(readFileSync(linked, 'utf8')), 'script-src');
writeFileSync(join(site, 'index.html'), page);
// An earlier build's separate stylesheet and script go.
for (const name of ['dorvane.css', basename(linked)]) rmSync(join(site, name), { force: true });
const wasm = linked.replace(/\.js$/, '.wasm');
copyFileSync(wasm, join(site, basename(wasm)));

// Earlier runs' compressed copies go: each is made again from its file.
for (const path of files(site)) if (/\.(gz|br)$/.test(path)) unlinkSync(path);

const workerFile = join(site, basename(worker));
const all = files(site)
  .filter((path) => path !== workerFile && (OFFLINE.test(path) || path.endsWith('.json')))
  .map((path) => relative(site, path).split('\\').join('/'))
  .sort();
const names = all.filter((name) => OFFLINE.test(name) && !WHEN_NEEDED.test(name));
const kept = names.map((name) => (name === 'index.html' ? './' : name));
// What the page may hand the worker (itself, its WebAssembly, its faces), each
// with a hash of what it holds: the worker keeps a file handed over only if
// it is that file.
const HANDED = /^(index\.html|[^/]+\.wasm|faces\/[^/]+\.woff2)$/;
const hashes = Object.fromEntries(names.filter((name) => HANDED.test(name))
  .map((name) => [name === 'index.html' ? './' : name, digest(readFileSync(join(site, name))).slice(0, 22)]));
// The store is named after everything the page may fetch: a new translation is a new version.
const version = createHash('sha256');
all.forEach((name) => version.update(name === 'index.html' ? './' : name).update(readFileSync(join(site, name))));
const source = readFileSync(worker, 'utf8');
const filled = source.replace('@VERSION@', version.digest('hex').slice(0, 16));
if (filled === source || !filled.includes("['@FILES@']") || !filled.includes("{ '@HASHES@': '' }")) {
  throw new Error(`${worker}: no @VERSION@, ['@FILES@'] or { '@HASHES@': '' } to fill in`);
}
writeFileSync(workerFile, await minified(filled.replace("['@FILES@']", JSON.stringify(kept))
  .replace("{ '@HASHES@': '' }", JSON.stringify(hashes))));

for (const path of files(site).filter((p) => COMPRESSIBLE.test(p))) {
  const body = readFileSync(path);
  writeFileSync(`${path}.gz`, gzipSync(body, { level: 9 }));
  writeFileSync(`${path}.br`, brotliCompressSync(body, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
  }));
}
