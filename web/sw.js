// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
'use strict';
// Keeps the page playable offline: everything it needs is stored at the
// first visit; a fresh copy from the server wins whenever there is one.

const STORE = 'dorvane-2';
const FILES = [
  './', 'index.html', 'dorvane.css', 'dorvane_web.js', 'dorvane_web.wasm',
  'sounds/tada.wav', 'sounds/balloon.wav', 'sounds/beep.wav', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== STORE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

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
      .catch(() => caches.match(request, { ignoreSearch: true }).then((stored) => stored ?? Promise.reject(new Error('offline')))),
  );
});
