// Keeps the page's own files, so that after one visit the quiz starts with the network off. The
// list and the name of the store are written when the page is made: a new build brings a new
// store, and the old one goes once the new one is whole.
'use strict';
const STORE = 'keb-@FILES_HASH@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== STORE).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The network first, so that a new build is seen at once; the kept copy when there is none.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(fetch(event.request).catch(() =>
        caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
