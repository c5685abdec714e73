// Keeps the site's files for offline use. Each version of the site has a cache of its own,
// filled whole before this worker takes over, and the caches of other versions are deleted
// once it does; a page is served from one version only, never a mix. A new version waits
// until no page of the old one is open. The worker answers only for the site's own files and
// its page (at the site's root or as index.html); any other address goes to the network, and
// gets the site's page of a missing address (status 404) when the network cannot answer.
'use strict';

const kVersion = '@SITE_VERSION@';
const kCache = `varnodel-${kVersion}`;
const kFiles = @SITE_FILES@;
const kRoot = new URL('./', self.location).href;
const kPage = new URL('index.html', kRoot).href;
const kNotFound = new URL('404.html', kRoot).href;
const kPaths = new Set(kFiles.map((file) => new URL(file, kRoot).pathname));

// Where the browser can route a request by itself, the site's files come straight from this
// version's cache, without a turn through the worker's script; the fetch handler below serves
// the page under its own name and the browsers without routes.
function routes() {
  return kFiles.map((file) => ({
    condition: {urlPattern: {baseURL: kRoot, pathname: new URL(file, kRoot).pathname, search: ''},
                requestMethod: 'GET'},
    source: {cacheName: kCache}}));
}

// The page as this version keeps it: without its preload hints of the program's scripts, which
// ask the network for them while the page is parsed, before its first frame. From the cache
// they come at once and would only take the main thread's time from that frame; the
// WebAssembly's is kept, as its compile is the longest way to the program's start. Anything
// else of the page stays as it came.
const kPreloadHint = /<link rel="preload" href="[^"]*" as="script">\n?/g;

async function fill(cache) {
  const page = await fetch(new Request(kRoot, {cache: 'reload'}));
  if (!page.ok) throw new TypeError(`the page could not be fetched: ${page.status}`);
  const text = (await page.text()).replace(kPreloadHint, '');
  const headers = new Headers(page.headers);
  headers.delete('Content-Length');
  headers.delete('Content-Encoding');
  await cache.addAll(kFiles.filter((file) => new URL(file, kRoot).href !== kRoot)
                         .map((file) => new Request(file, {cache: 'reload'})));
  await cache.put(kRoot, new Response(text, {headers}));
}

self.addEventListener('install', (event) => {
  const filled = caches.open(kCache).then(fill);
  event.waitUntil(event.addRoutes ? Promise.all([filled, event.addRoutes(routes())]) : filled);
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('varnodel-') &&
                                                          name !== kCache)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page of a missing address, as this version keeps it, its link leading to the site's
// root wherever the site is hosted.
async function notFound() {
  const cached = await caches.open(kCache).then((cache) => cache.match(kNotFound));
  const text = cached ? await cached.text() : '';
  return new Response(text.replace('id="vn-home" href="/"', `id="vn-home" href="${kRoot}"`),
                      {status: 404, statusText: 'Not Found',
                       headers: {'Content-Type': 'text/html; charset=utf-8'}});
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const address = url.origin + url.pathname;
  if (address === kPage || kPaths.has(url.pathname)) {
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(address === kPage ? kRoot : address))
        .then((cached) => cached || fetch(request)));
  } else if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => notFound()));
  }
});
