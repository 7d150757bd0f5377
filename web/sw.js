// Keeps the page working without a network after its first visit: every file
// of the page is stored at install, and the page's own requests are answered
// from that store first. A new build has a new cache name (the build writes
// its files' digest below), so the old files go when the new ones are stored.

const BUILD = '@BUILD@';
const FILES = ['./', ...'@FILES@'.split(' ')];
const CACHE = `feniko-${BUILD}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((stored) => stored ?? fetch(request)),
  );
});
