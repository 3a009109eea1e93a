// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
'use strict';
// Keeps the page playable offline: everything it needs is stored at the
// first visit; a fresh copy from the server wins whenever there is one.
// The build fills in the files, a hash of each, and names the store after
// their contents.

const STORE = 'dorvane-@VERSION@';
const FILES = ['@FILES@'];
// What the page hands over at its first visit (the files it was given), and
// a hash of each file it may hand over.
const HANDED = 'dorvane-handed';
const HASHES = { '@HASHES@': '' };

const hashOf = (bytes) => crypto.subtle.digest('SHA-256', bytes)
  .then((sum) => btoa(String.fromCharCode(...new Uint8Array(sum))).slice(0, 22));

// A file the page handed over is kept if it is the file itself, byte for
// byte; any other is fetched, from the browser's own cache where it has one
// (so each file still comes over the wire once).
const keep = (store, handed, file) => (file in HASHES ? handed.match(file) : Promise.resolve())
  .then((response) => response && response.clone().arrayBuffer().then(hashOf)
    .then((found) => (found === HASHES[file] ? response : null)))
  .then((response) => response ?? fetch(new Request(file, { cache: 'force-cache' })).then((fetched) => {
    if (!fetched.ok) throw new Error(`${file}: ${fetched.status}`);
    return fetched;
  }))
  .then((response) => store.put(file, response));

self.addEventListener('install', (event) => {
  event.waitUntil(
    Promise.all([caches.open(STORE), caches.open(HANDED)])
      .then(([store, handed]) => Promise.all(FILES.map((file) => keep(store, handed, file))))
      .then(() => caches.delete(HANDED))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== STORE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The page itself is stored as './', whichever name it was asked by.
const stored = (request) => {
  const url = new URL(request.url);
  if (url.pathname.endsWith('/index.html')) url.pathname = url.pathname.slice(0, -'index.html'.length);
  return caches.match(url.href, { ignoreSearch: true });
};

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(STORE).then((store) => store.put(request, copy));
        }
        return response;
      })
      .catch(() => stored(request).then((found) => found ?? Promise.reject(new Error('offline')))),
  );
});
