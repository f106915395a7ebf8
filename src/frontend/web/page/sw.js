// The app's offline copy: every file of the build is kept in one cache named after the build,
// so the app starts without the network. A new build (a new name below, written by
// scripts/build-web) is fetched whole when the page finds it, takes over at once, and the old
// cache is dropped. Anything else (the results documents, the form) goes to the network.
const BUILD = '@BUILD@';
const CACHE = 'varenda-' + BUILD;
const FILES = ['./', 'index.html', 'varenda.js', 'varenda.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('varenda-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  // The app's own files (the start address with its parameters is the page itself).
  const name = path === '' ? './' : path;
  if (name === null || !FILES.includes(name)) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(name === './' ? './' : request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
