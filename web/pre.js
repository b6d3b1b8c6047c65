// Before the program starts: the saved files come back from IndexedDB into
// the working folder /zezad, and the game's data arrive in /zezad/Data from
// one gzip-compressed package that the browser itself unpacks.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var home = '/zezad';

  // Only the files of the IndexedDB folder itself are kept there, not the
  // data mounted inside it.
  IDBFS.getLocalSet = function(mount, callback) {
    var entries = {};
    var check = [mount.mountpoint];
    while (check.length) {
      var path = check.pop();
      var stat;
      try {
        if (path !== mount.mountpoint && FS.lookupPath(path).node.mount !== mount) continue;
        stat = FS.stat(path);
      } catch (e) {
        return callback(e);
      }
      if (FS.isDir(stat.mode)) {
        FS.readdir(path).forEach(function(name) {
          if (name !== '.' && name !== '..') check.push(PATH.join2(path, name));
        });
      }
      if (path !== mount.mountpoint) entries[path] = { 'timestamp': stat.mtime };
    }
    callback(null, { type: 'local', entries: entries });
  };

  // A save is written to a temporary file and renamed over the old one. The
  // folder goes to IndexedDB after the game's code has returned to the
  // browser, so never between the two steps, and in one transaction: the
  // stored file is the old one or the new one, never a part. Nothing is
  // stored while the folder is being read back, which writes its files.
  var syncing = false, again = false, watching = false, timer = 0;
  Module['savesStored'] = 0;
  function sync() {
    timer = 0;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(err) {
      syncing = false;
      if (err) console.log('The saved files could not be stored: ' + err);
      else Module['savesStored']++;
      if (again) { again = false; store(); }
    });
  }
  function store() {
    if (watching && !timer) timer = setTimeout(sync, 0);
  }
  function inHome(path) {
    return typeof path === 'string' && path.indexOf(home + '/') === 0 && path.indexOf(home + '/Data/') !== 0;
  }
  var rename = FS.rename, close = FS.close, unlink = FS.unlink;
  FS.rename = function(from, to) { rename(from, to); if (inHome(to)) store(); };
  FS.unlink = function(path) { unlink(path); if (inHome(path)) store(); };
  FS.close = function(stream) {
    var written = stream && (stream.flags & 3) !== 0 && inHome(stream.path);
    close(stream);
    if (written) store();
  };

  FS.mkdir(home);
  FS.mount(IDBFS, {}, home);
  addRunDependency('zezad-saves');
  var savesBack = new Promise(function(resolve) {
    FS.syncfs(true, function(err) {
      if (err) console.log('The saved files could not be read back: ' + err);
      watching = true;
      resolve();
    });
  });

  function status(text) { if (Module['setStatus']) Module['setStatus'](text); }

  function gunzip(bytes) {
    if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return Promise.resolve(bytes);
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(function(b) { return new Uint8Array(b); });
  }

  function fetchBytes(url) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var total = +response.headers.get('Content-Length') || 0;
      if (!response.body || !total) return response.arrayBuffer().then(function(b) { return new Uint8Array(b); });
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function(r) {
          if (r.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function(p) { all.set(p, at); at += p.length; });
            return all;
          }
          parts.push(r.value);
          got += r.value.length;
          status('Загрузка ' + Math.floor(100 * got / total) + '%');
          return pump();
        });
      }
      return pump();
    });
  }

  var started = performance.now();
  var data = Promise.all([
    fetch('zezad-data.json').then(function(r) { return r.json(); }),
    fetchBytes('zezad-data.bin.gz').then(gunzip),
  ]);
  Promise.all([data, savesBack]).then(function(results) {
    var list = results[0][0], bytes = results[0][1];
    FS.mkdir(home + '/Data');
    FS.mount(MEMFS, {}, home + '/Data');
    var at = 0;
    list.forEach(function(entry) {
      var path = home + '/' + entry[0], size = entry[1];
      var parts = path.split('/'), dir = '';
      for (var i = 1; i < parts.length - 1; ++i) {
        dir += '/' + parts[i];
        try { FS.mkdir(dir); } catch (e) {}
      }
      FS.writeFile(path, bytes.subarray(at, at + size), { canOwn: true });
      at += size;
    });
    Module['dataMs'] = performance.now() - started;
    FS.chdir(home);
    status('');
    removeRunDependency('zezad-saves');
  }).catch(function(e) {
    status('Не удалось загрузить данные игры: ' + e.message);
    console.log(e);
  });
});
