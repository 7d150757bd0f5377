// Keeps the page working without a network after its first visit: every file
// of the page is stored at install, and the page's own requests are answered
// from that store first. The page registers the worker with its build
// (sw.js?build=…, from files.json, which the build writes with the list of
// the files); a new build is a new worker with a new store, and the old
// store goes when the new one is complete.

const BUILD = new URL(self.location.href).searchParams.get('build');
const CACHE = `feniko-${BUILD}`;
const LIST = 'files.json';

self.addEventListener('install', (event) => {
  event.waitUntil(
    fetch(LIST, { cache: 'no-cache' })
      .then((response) => response.json())
      .then(({ build, files }) => {
        // Files of another build than the one registered: store nothing
        // under this build's name; the page registers the newer one.
        if (build !== BUILD) throw new Error(`${LIST} lists build ${build}, not ${BUILD}`);
        return caches.open(CACHE).then((cache) => cache.addAll(['./', LIST, ...files]));
      })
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

const fromStore = (request) => caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The list names the newest build: asked of the server while there is
  // one, so that a new build is found; the stored one otherwise.
  if (url.pathname.endsWith(`/${LIST}`)) {
    event.respondWith(fetch(request).catch(() => fromStore(request)));
    return;
  }
  event.respondWith(fromStore(request).then((stored) => stored ?? fetch(request)));
});
