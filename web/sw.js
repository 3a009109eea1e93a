// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
'use strict';
// Keeps the page playable offline: everything it needs is stored at the
// first visit; a fresh copy from the server wins whenever there is one.
// The build fills in the files and names the store after their contents.

const STORE = 'dorvane-@VERSION@';
const FILES = ['@FILES@'];

// The page has just fetched most of these: they come from the browser's own
// cache, not again over the wire (the rest come once).
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(STORE)
      .then((store) => store.addAll(FILES.map((file) => new Request(file, { cache: 'force-cache' }))))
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
