// Keeps the site's files for offline use. Each version of the site has a cache of its own,
// filled whole before this worker takes over, and the caches of other versions are deleted
// once it does; a page is served from one version only, never a mix. A new version waits
// until no page of the old one is open.
'use strict';

const kVersion = '@SITE_VERSION@';
const kCache = `varnodel-${kVersion}`;
const kFiles = @SITE_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'})))));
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
