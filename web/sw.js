// Keeps the game for visits without a network: the page, the program and
// the icons when the worker installs, the data of a language when the page
// asks for them (or names them, having fetched them before the worker ran).
// Everything is kept in one cache named after this version of the files
// (scripts/build-web.sh writes it in). A new version fills a cache of its own
// with everything the last one kept, the data of the languages played
// included, before it takes over; only then is the old cache deleted, so
// that a visit without network after an update still has the whole game.
var VERSION = '@VERSION@';
var CACHE = 'zezad-' + VERSION;
var PROGRAM = ['./', 'index.html', 'zezad.js', 'zezad.wasm', 'manifest.webmanifest', 'favicon.ico',
               'icon-128.png', 'icon-256.png', 'icon.svg'];
var DATA = /\/zezad-data-[a-z]+\.(json|bin\.gz)$/;

function oldCaches() {
  return caches.keys().then(function(names) {
    return names.filter(function(name) { return name.indexOf('zezad-') === 0 && name !== CACHE; });
  });
}

// The data files any older cache holds, by address.
function dataKept(names) {
  return Promise.all(names.map(function(name) {
    return caches.open(name).then(function(cache) { return cache.keys(); });
  })).then(function(lists) {
    var found = new Set();
    lists.forEach(function(keys) {
      keys.forEach(function(request) { if (DATA.test(new URL(request.url).pathname)) found.add(request.url); });
    });
    return Array.from(found);
  });
}

self.addEventListener('install', function(event) {
  event.waitUntil(oldCaches().then(function(names) {
    return dataKept(names).then(function(data) {
      // A first install keeps what the page has just fetched, from the
      // browser's HTTP cache. An update asks the server, not the HTTP cache,
      // which could still hold the last version's script beside this
      // version's program; unchanged files cost a short reply.
      var mode = names.length ? 'no-cache' : 'default';
      var wanted = PROGRAM.concat(data).map(function(name) { return new Request(name, { cache: mode }); });
      // All or nothing: a file that fails fails the install, and the last
      // version goes on serving until the next check.
      return caches.open(CACHE).then(function(cache) { return cache.addAll(wanted); });
    });
  }).then(function() { return self.skipWaiting(); }));
});

// The pages it takes over are told once the old cache is gone: from then on
// opening the page again gives this version, with or without network.
self.addEventListener('activate', function(event) {
  event.waitUntil(oldCaches().then(function(names) {
    return Promise.all(names.map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }).then(function() {
    return self.clients.matchAll({ type: 'window' });
  }).then(function(pages) {
    pages.forEach(function(page) { page.postMessage({ ready: VERSION }); });
  }));
});

// Asked of the server when a page opens and every hour after, as the page
// asks: the browser's own check, and one the page itself starts, wait for the
// page's main thread to idle, which a running game hardly ever lets it do;
// one the worker starts for a page it controls does not wait.
function checkForUpdate() {
  self.registration.update().catch(function() {});
}

// The page of a first visit fetched its data before this worker took it
// over; once they have arrived it names them, and they are kept too, from
// the HTTP cache the page's own download filled.
self.addEventListener('message', function(event) {
  if (event.data && event.data.check) checkForUpdate();
  var keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return Promise.all(keep.map(function(name) {
      return cache.match(name).then(function(kept) { return kept || cache.add(name); });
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
