// Keeps the game for visits without a network: the page, the program and
// the icons when the worker installs, the data of a language when the page
// asks for them (or names them, having fetched them before the worker ran).
// Everything is kept in one cache named after this version of the files
// (scripts/build-web.sh writes it in); a new version fills a new cache and the
// old one is deleted, so no two copies are kept.
var VERSION = '@VERSION@';
var CACHE = 'zezad-' + VERSION;
var PROGRAM = ['./', 'index.html', 'zezad.js', 'zezad.wasm', 'manifest.webmanifest', 'favicon.ico',
               'icon-128.png', 'icon-256.png', 'icon.svg'];

self.addEventListener('install', function(event) {
  // Past the browser's HTTP cache, which could still hold the last version's
  // script beside this version's program.
  var fresh = PROGRAM.map(function(name) { return new Request(name, { cache: 'reload' }); });
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(fresh); })
    .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name.indexOf('zezad-') === 0 && name !== CACHE; })
      .map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

// The page of a first visit fetched its data before this worker took it
// over; once they have arrived it names them, and they are kept too.
self.addEventListener('message', function(event) {
  var keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return Promise.all(keep.map(function(name) {
      return cache.match(name).then(function(kept) { return kept || cache.add(new Request(name, { cache: 'no-cache' })); });
    }));
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page is the same whatever its address asks for (?lang=en).
  var key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(key, { ignoreSearch: request.mode === 'navigate' }).then(function(kept) {
      if (kept) return kept;
      // Asked of the server, not of the HTTP cache, which may hold the last
      // version's copy of a file this version has not kept yet.
      return fetch(request, { cache: 'no-cache' }).then(function(response) {
        if (response.ok && response.type === 'basic') cache.put(key, response.clone());
        return response;
      });
    });
  }));
});
