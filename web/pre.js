// Before the program starts: the saved files come back from IndexedDB into
// the working folder /zezad. The game's data arrive in /zezad/Data from the
// gzip-compressed package of the page's language, which the page asked for
// and the browser itself unpacks as it arrives, while the program already
// runs.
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
      else if (!err) followLanguage();
    });
  }

  // The language zezad.ini names ([game] language), or null.
  function iniLanguage() {
    var text;
    try { text = FS.readFile(home + '/zezad.ini', { encoding: 'utf8' }); } catch (e) { return null; }
    var section = '', found = null;
    text.split('\n').forEach(function(line) {
      line = line.replace(/[;#].*$/, '').trim();
      var header = /^\[(.*)\]$/.exec(line);
      if (header) { section = header[1].trim().toLowerCase(); return; }
      var pair = /^([^=]+)=(.*)$/.exec(line);
      if (pair && section === 'game' && pair[1].trim().toLowerCase() === 'language') found = pair[2].trim().toLowerCase();
    });
    return found;
  }
  // A language chosen in the game's options, stored once its file is
  // stored, opens the page again in that language. The file's language
  // when the page opened counts too, unless the address names one.
  var lastLanguage = null;
  function followLanguage() {
    var now = iniLanguage();
    if (now && now !== lastLanguage && now !== Module['language'] && Module['languageChosen']) Module['languageChosen'](now);
    lastLanguage = now;
  }
  function store() {
    if (watching && !timer) timer = setTimeout(sync, 0);
  }
  // Resolves once every file written so far is stored: before the page
  // hands the game over to another tab.
  Module['savesFlushed'] = function() {
    return new Promise(function(resolve) {
      (function check() {
        if (!timer && !syncing) FS.syncfs(false, function() { resolve(); });
        else setTimeout(check, 10);
      })();
    });
  };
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
      if (new URLSearchParams(location.search).get('lang')) lastLanguage = iniLanguage();
      followLanguage();
      watching = true;
      resolve();
    });
  });

  function status(text) { if (Module['setStatus']) Module['setStatus'](text); }
  function say(name, arg) { return Module['say'] ? Module['say'](name, arg) : name + ' ' + (arg || ''); }

  // The package is unpacked while it arrives: the browser undoes the gzip
  // compression natively, and each file goes into the file system as soon as
  // its last byte is there, so that neither the compressed nor the unpacked
  // package is ever held whole.
  // The files still on their way, by their path in the working folder, and
  // the waits for them.
  var pending = new Set(), waits = new Map(), listed = null;
  function relative(path) {
    if (path.indexOf(home + '/') === 0) return path.substring(home.length + 1);
    return path.indexOf('./') === 0 ? path.substring(2) : path;
  }
  Module['dataPending'] = function(path) { return pending.has(relative(path)); };
  // Every data file is listed: a file not listed is not there (1, 0; -1
  // before the listing is known).
  Module['dataListed'] = function(path) { return listed === null ? -1 : listed.has(relative(path)) ? 1 : 0; };
  Module['dataArrival'] = function(path) {
    path = relative(path);
    if (!pending.has(path)) return Promise.resolve();
    return new Promise(function(resolve) {
      if (!waits.has(path)) waits.set(path, []);
      waits.get(path).push(resolve);
    });
  };
  function arrived(path) {
    pending.delete(path);
    (waits.get(path) || []).forEach(function(resolve) { resolve(); });
    waits.delete(path);
  }

  // A picture travels as lossless WebP, which the browser decodes; the game
  // reads its pixels as they come, as a 32-bit BMP whose bit fields put red
  // first (rows from the top). The decoding runs in a worker of its own,
  // beside the program's loading, or here where the browser has no worker
  // that can draw.
  function pictureDecoder(makeCanvas) {
    var canvas = null, context = null;
    function bmpOf(rgba, width, height) {
      var header = 66, bmp = new Uint8Array(header + rgba.length), view = new DataView(bmp.buffer);
      bmp[0] = 66; bmp[1] = 77;
      view.setUint32(2, bmp.length, true);
      view.setUint32(10, header, true);
      view.setUint32(14, 40, true);
      view.setInt32(18, width, true);
      view.setInt32(22, -height, true);
      view.setUint16(26, 1, true);
      view.setUint16(28, 32, true);
      view.setUint32(30, 3, true);
      view.setUint32(54, 0x000000ff, true);
      view.setUint32(58, 0x0000ff00, true);
      view.setUint32(62, 0x00ff0000, true);
      bmp.set(rgba, header);
      return bmp;
    }
    return function(bytes) {
      var options = { premultiplyAlpha: 'none', colorSpaceConversion: 'none' };
      return createImageBitmap(new Blob([bytes], { type: 'image/webp' }), options).then(function(image) {
        var width = image.width, height = image.height;
        if (!canvas) {
          canvas = makeCanvas(width, height);
          context = canvas.getContext('2d', { willReadFrequently: true });
        }
        if (canvas.width < width || canvas.height < height) {
          canvas.width = Math.max(width, canvas.width);
          canvas.height = Math.max(height, canvas.height);
        }
        context.clearRect(0, 0, width, height);
        context.drawImage(image, 0, 0);
        image.close();
        return bmpOf(context.getImageData(0, 0, width, height).data, width, height);
      });
    };
  }
  function startDecoder() {
    if (typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined') {
      try {
        var source = 'var decode = (' + pictureDecoder.toString() + ')(function(w, h) { return new OffscreenCanvas(w, h); });' +
          'onmessage = function(e) { decode(e.data.bytes).then(function(bmp) {' +
          '  postMessage({ id: e.data.id, bmp: bmp }, [bmp.buffer]);' +
          '}, function(error) { postMessage({ id: e.data.id, error: String(error) }); }); };';
        var address = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
        var worker = new Worker(address), jobs = new Map(), next = 0;
        worker.onmessage = function(e) {
          var job = jobs.get(e.data.id);
          jobs.delete(e.data.id);
          if (e.data.error) job.fail(e.data.error);
          else job.done(e.data.bmp);
        };
        return function(bytes) {
          return new Promise(function(done, fail) {
            var id = next++;
            jobs.set(id, { done: done, fail: fail });
            worker.postMessage({ id: id, bytes: bytes }, [bytes.buffer]);
          });
        };
      } catch (e) {
        console.log('No worker decodes the pictures: ' + e);
      }
    }
    return pictureDecoder(function(w, h) {
      var canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      return canvas;
    });
  }
  // Started before the data arrive, so that its own start-up is done by
  // the time the first picture comes.
  var decodeWebP = startDecoder(), decodes = [];
  function decodePicture(path, name, bytes) {
    decodes.push(decodeWebP(bytes).then(function(bmp) {
      FS.writeFile(path, bmp, { canOwn: true });
    }, function(e) {
      console.log(name + ': ' + e);
    }).then(function() {
      arrived(name);
    }));
  }

  function unpack(response, list) {
    if (!response.ok) throw new Error(response.url + ': ' + response.status);
    var total = +response.headers.get('Content-Length') || 0, got = 0;
    var counted = response.body.pipeThrough(new TransformStream({
      transform: function(chunk, out) {
        got += chunk.length;
        if (total && !Module['gameShown']) status(say('loadingShare', Math.floor(100 * got / total)));
        out.enqueue(chunk);
      }
    }));
    var reader = counted.pipeThrough(new DecompressionStream('gzip')).getReader();
    var index = 0, file = null, filled = 0;
    function put() {
      var entry = list[index], path = home + '/' + entry[0], parts = path.split('/'), dir = '';
      for (var i = 1; i < parts.length - 1; ++i) {
        dir += '/' + parts[i];
        try { FS.mkdir(dir); } catch (e) {}
      }
      if (entry[2] === 'webp') {
        decodePicture(path, entry[0], file);
      } else {
        FS.writeFile(path, file, { canOwn: true });
        arrived(entry[0]);
      }
      file = null;
      ++index;
    }
    function take(chunk) {
      for (var at = 0; index < list.length; ) {
        var size = list[index][1];
        if (!file) { file = new Uint8Array(size); filled = 0; }
        var n = Math.min(size - filled, chunk.length - at);
        file.set(chunk.subarray(at, at + n), filled);
        filled += n;
        at += n;
        if (filled < size) return;
        put();
      }
    }
    // Chunks already there come one after another without a pause; every
    // few milliseconds the page goes back to the browser, so that the
    // program starts and runs meanwhile.
    var lastPause = performance.now();
    function pause() {
      return new Promise(function(resume) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { lastPause = performance.now(); resume(); };
        channel.port2.postMessage(0);
      });
    }
    function pump() {
      return reader.read().then(function(r) {
        if (r.done) {
          take(new Uint8Array(0));
          if (index < list.length) throw new Error(response.url + ' is cut short');
          return Promise.all(decodes);
        }
        take(r.value);
        return performance.now() - lastPause < 10 ? pump() : pause().then(pump);
      });
    }
    return pump();
  }

  // The page asked for both files at once. The program starts once the
  // saved files are back and the list of the data is known; the data go on
  // arriving into their own folder, and the program waits for a file that
  // is not there yet (platform/web). A package that fails lets every wait go:
  // the game then finds the files missing.
  var started = performance.now();
  var requests = Module['dataRequests'];
  var ready = Promise.all([
    requests.list.then(function(r) {
      if (!r.ok) throw new Error(r.url + ': ' + r.status);
      return r.json();
    }),
    requests.package,
    savesBack,
  ]);
  ready.then(function(results) {
    FS.mkdir(home + '/Data');
    FS.mount(MEMFS, {}, home + '/Data');
    results[0].forEach(function(entry) { pending.add(entry[0]); });
    listed = new Set(pending);
    FS.chdir(home);
    // The program starts now (a mark for the time to the menu).
    performance.mark('zezad-main');
    removeRunDependency('zezad-saves');
    return unpack(results[1], results[0]);
  }).then(function() {
    Module['dataMs'] = performance.now() - started;
    Module['dataDone'] = true;
    if (Module['dataUnpacked']) Module['dataUnpacked']();
    if (!Module['gameShown']) status('');
  }).catch(function(e) {
    status(say('dataFailed', e.message));
    console.log(e);
    Array.from(pending).forEach(arrived);
    Module['dataDone'] = true;
  });
});
