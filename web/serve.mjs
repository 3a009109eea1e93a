// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// A static web server for the page on this machine only (127.0.0.1). It
// sends a file's gzip or brotli copy (beside it in the folder) to a browser
// that takes it, with a validator, so that a browser asks again cheaply.
// Usage: node serve.mjs FOLDER [PORT]   (no port: the system picks one)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The codings a request takes, from its Accept-Encoding, best first: brotli,
// gzip, then the file as it is (unless refused with q=0).
export function codings(header = '') {
  const taken = new Map();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    taken.set(name, q ? Number(q.slice(2)) : 1);
  }
  const takes = (name) => (taken.get(name) ?? taken.get('*') ?? 0) > 0;
  const list = [['br', '.br'], ['gzip', '.gz']].filter(([name]) => takes(name));
  if ((taken.get('identity') ?? taken.get('*') ?? 1) > 0 || list.length === 0) list.push(['identity', '']);
  return list;
}

// A file's body and its tag.
async function variant(file, suffix) {
  const body = await readFile(file + suffix);
  return { body, tag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"` };
}

// Whether If-None-Match names this tag (or is *).
const matches = (header, tag) =>
  header !== undefined && header.split(',').some((t) => t.trim().replace(/^W\//, '') === tag || t.trim() === '*');

// Answers one request for a file of the folder.
export function siteHandler(folder) {
  const root = resolve(folder);
  return async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    } catch {
      response.writeHead(400).end(); // a malformed address
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(root + sep) || path.includes('\0')) {
      response.writeHead(403).end();
      return;
    }
    for (const [coding, suffix] of codings(request.headers['accept-encoding'])) {
      let found;
      try {
        found = await variant(file, suffix);
      } catch {
        continue; // no such copy: the next coding
      }
      response.setHeader('Content-Type', TYPES[extname(file)] ?? 'application/octet-stream');
      response.setHeader('Cache-Control', 'no-cache');
      response.setHeader('ETag', found.tag);
      response.setHeader('Vary', 'Accept-Encoding');
      if (coding !== 'identity') response.setHeader('Content-Encoding', coding);
      if (matches(request.headers['if-none-match'], found.tag)) {
        response.writeHead(304).end();
        return;
      }
      response.setHeader('Content-Length', found.body.length);
      response.writeHead(200).end(request.method === 'HEAD' ? undefined : found.body);
      return;
    }
    response.writeHead(404).end();
  };
}

export function serve(folder, port = 0, handler = siteHandler(folder)) {
  const server = createServer((request, response) => {
    Promise.resolve(handler(request, response)).catch((error) => {
      console.error(error);
      if (!response.headersSent) response.writeHead(500);
      response.end();
    });
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        server,
        close: () => new Promise((closed) => {
          server.closeAllConnections();
          server.close(closed);
        }),
      });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port ?? 0));
  console.log(`Dorvane is at ${url}  (Ctrl+C stops it)`);
}
