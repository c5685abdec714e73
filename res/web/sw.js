// Keeps the site's files for offline use. Each version of the site has a cache of its own,
// filled whole before this worker takes over, and the caches of other versions are deleted
// once it does; a page is served from one version only, never a mix. A new version waits
// until no page of the old one is open.
'use strict';

const kVersion = '@SITE_VERSION@';
const kCache = `varnodel-${kVersion}`;
const kFiles = @SITE_FILES@;

// Where the browser can route a request by itself, the site's files come straight from this
// version's cache, without a turn through the worker's script; the fetch handler below serves
// everything else (the page at any address of the site) and the browsers without routes.
function routes() {
  return kFiles.map((file) => ({
    condition: {urlPattern: {baseURL: self.location.href,
                             pathname: new URL(file, self.location.href).pathname, search: ''},
                requestMethod: 'GET'},
    source: {cacheName: kCache}}));
}

self.addEventListener('install', (event) => {
  const filled = caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'}))));
  event.waitUntil(event.addRoutes ? Promise.all([filled, event.addRoutes(routes())]) : filled);
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('varnodel-') &&
                                                          name !== kCache)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) => {
    const lookup = request.mode === 'navigate' ? new URL('./', self.location).href : request;
    return cache.match(lookup, {ignoreSearch: true}).then((cached) => cached || fetch(request));
  }));
});
