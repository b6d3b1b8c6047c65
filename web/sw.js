// Keeps the game for visits without a network: the page, the program and
// the tab's icon when the worker installs, the data of a language when the page
// asks for them (or names them, having fetched them before the worker ran).
// Everything is kept in one cache named after this version of the files
// (scripts/build-web.sh writes it in). A new version fills a cache of its own
// with everything the last one kept, the data of the languages played
// included, and marks it whole; pages are served from the newest whole
// cache, and the old one is deleted only once the new version's worker has
// taken over, so that a visit without network always has the whole game.
var VERSION = '@VERSION@';
var CACHE = 'zezad-' + VERSION;
// The page is kept under its folder's address, which a first visit has
// just fetched. The icons of an installed game are kept by the browser
// itself, so a visit does not download them.
var PROGRAM = ['./', 'zezad.js', 'zezad.wasm', 'manifest.webmanifest', 'favicon.ico'];
var DATA = /\/zezad-data-[a-z]+\.(json|bin\.gz)$/;
// Put last into a cache that holds a whole version: when it was filled.
var WHOLE = 'zezad-whole';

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

// The address the page of a first visit was opened at (with its ?lang=...),
// which the HTTP cache keeps the page under; its folder's when no page is
// open.
function pageAddress() {
  return self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then(function(pages) {
    var scope = new URL(self.registration.scope);
    var page = pages.find(function(p) {
      var url = new URL(p.url);
      return url.origin === scope.origin && url.pathname === scope.pathname;
    });
    return page ? page.url : './';
  });
}

// Fills the cache of a version with the program and the data the other
// caches hold, what it holds already left as it is, and marks it whole. A
// first fill keeps what the page has just fetched, from the browser's HTTP
// cache: the page itself asked for at the address it was opened at, so that
// it is not downloaded twice. A new version asks the server, not the HTTP
// cache, which could still hold the last version's script beside this
// version's program (unchanged files cost a short reply). A file that fails
// leaves the cache unmarked, and the last version goes on serving.
function fill(name) {
  return caches.keys().then(function(names) {
    var others = names.filter(function(other) { return other.indexOf('zezad-') === 0 && other !== name; });
    return Promise.all([dataKept(others), others.length ? './' : pageAddress()]).then(function(found) {
      var data = found[0], page = found[1];
      var mode = others.length ? 'no-cache' : 'default';
      return caches.open(name).then(function(cache) {
        return Promise.all(PROGRAM.concat(data).map(function(file) {
          var request = new Request(file, { cache: mode });
          return cache.match(request).then(function(kept) {
            if (kept) return kept;
            if (file !== './') return cache.add(request);
            return fetch(new Request(page, { cache: mode })).then(function(response) {
              if (!response.ok) throw new Error('the page: ' + response.status);
              return cache.put(request, response);
            });
          });
        })).then(function() { return cache.put(WHOLE, new Response(String(Date.now()))); });
      });
    });
  });
}

// The whole cache filled last, this version's when none is.
function newestWhole() {
  return caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name.indexOf('zezad-') === 0; }).map(function(name) {
      return caches.open(name).then(function(cache) { return cache.match(WHOLE); }).then(function(mark) {
        return mark ? mark.text().then(function(when) { return [+when, name]; }) : [0, name];
      });
    }));
  }).then(function(found) {
    var best = [0, CACHE];
    found.forEach(function(entry) { if (entry[0] > best[0]) best = entry; });
    return best[1];
  });
}

// The cache each page opened since this worker started was served from.
var servedFrom = new Map();

// Tells the pages that run an older version than the one given that it is
// ready.
function tellPages(version) {
  return self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then(function(pages) {
    pages.forEach(function(page) {
      if (servedFrom.get(page.id) !== 'zezad-' + version) page.postMessage({ ready: version });
    });
  });
}

// Filled whole by the last version's worker before this one installed: the
// pages were told then.
var toldBefore = false;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.match(WHOLE); }).then(function(mark) {
    toldBefore = !!mark;
    return fill(CACHE);
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(oldCaches().then(function(names) {
    return Promise.all(names.map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }).then(function() {
    if (!toldBefore) return tellPages(VERSION);
  }));
});

// Asked of the server when a page opens and every hour after, as the page
// asks. The browser holds its own check of the worker back until the page's
// main thread idles or a minute has passed, which a running game makes
// the rule; so this worker also reads the new worker's version itself and
// fills that version's cache at once. The pages are then served the new
// version and told so; the new worker, once the browser installs it, finds
// its cache full and takes over.
function checkForUpdate() {
  self.registration.update().catch(function() {});
  return fetch('sw.js', { cache: 'no-store' }).then(function(response) {
    return response.ok ? response.text() : '';
  }).then(function(text) {
    var found = /var VERSION = '([^']+)'/.exec(text);
    if (!found || found[1] === VERSION) return;
    return fill('zezad-' + found[1]).then(function() { return tellPages(found[1]); });
  }).catch(function() {});
}

// The page of a first visit fetched its data before this worker took it
// over; once they have arrived it names them, and they are kept too, from
// the HTTP cache the page's own download filled.
self.addEventListener('message', function(event) {
  if (event.data && event.data.check) event.waitUntil(checkForUpdate());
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
  var key = request.mode === 'navigate' ? './' : request;
  event.respondWith(newestWhole().then(function(name) {
    if (request.mode === 'navigate' && event.resultingClientId) servedFrom.set(event.resultingClientId, name);
    return caches.open(name);
  }).then(function(cache) {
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
