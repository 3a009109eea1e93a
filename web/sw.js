'use strict';
// Keeps the page playable offline: everything it needs is stored at the
// first visit; a fresh copy from the server wins whenever there is one.

const STORE = 'dorvane-2';
// The site's files, as the build lists them (web/CMakeLists.txt).
const FILES = [@DORVANE_SITE_FILES@];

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
