// Players' levels on the page. A link whose `#level=` part carries a level
// (its source compressed with raw deflate, in URL-safe base64) plays that
// level once the main menu stands; a level pack or a level source dropped
// onto the page, or chosen by the page's "Add levels" button, is taken in
// too (web/levels.cpp). Everything is
// untrusted: the link and the file are cut at the sizes the game takes, and
// the game checks what they hold.
Module['preRun'].push(function() {
  var folder = '/zezad/Levels/.editor';
  var MostLinkChars = 16384;
  var MostLevelBytes = 65536;
  var MostDroppedBytes = 4 * 1024 * 1024 + 1;

  function place(name, bytes) {
    ['/zezad/Levels', folder].forEach(function(path) {
      try { FS.mkdir(path); } catch (e) { /* there already */ }
    });
    FS.writeFile(folder + '/' + name, bytes);
  }
  // Runs fn once the game's main menu stands, never in a level.
  function atMenu(fn) {
    (function check() {
      if (Module.calledRun && Module._zezad_at_menu()) fn();
      else setTimeout(check, 100);
    })();
  }
  function fromBase64Url(text) {
    var plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var bytes = new Uint8Array(plain.length);
    for (var i = 0; i < plain.length; i++) bytes[i] = plain.charCodeAt(i);
    return bytes;
  }
  // The unpacked bytes, at most limit + 1 of them: one more than the game
  // takes is enough for it to refuse them.
  async function inflate(bytes, limit) {
    var reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    var parts = [], size = 0;
    while (size <= limit) {
      var step = await reader.read();
      if (step.done) break;
      parts.push(step.value);
      size += step.value.length;
    }
    reader.cancel().catch(function() {});
    var out = new Uint8Array(Math.min(size, limit + 1)), at = 0;
    for (var p of parts) {
      var piece = p.subarray(0, out.length - at);
      out.set(piece, at);
      at += piece.length;
    }
    return out;
  }

  var link = /^#level=([A-Za-z0-9_-]*)$/.exec(location.hash);
  if (link && link[1].length <= MostLinkChars) {
    inflate(fromBase64Url(link[1]), MostLevelBytes).then(function(bytes) {
      atMenu(function() {
        place('link.lvl', bytes);
        Module._zezad_play_linked_level();
        // Handed over: the game plays it or says why.
        Module['linkedLevelTaken'] = true;
      });
    }, function(e) {
      console.log('The level of the link cannot be read: ' + e);
    });
  } else if (location.hash.indexOf('#level=') === 0) {
    console.log('The level of the link is written wrong or too long');
  }

  // A file dropped onto the page or chosen by its button.
  Module['takeFile'] = function(file) {
    file.slice(0, MostDroppedBytes).arrayBuffer().then(function(buffer) {
      atMenu(function() {
        place('dropped', new Uint8Array(buffer));
        Module._zezad_take_dropped_file();
        Module['filesTaken'] = (Module['filesTaken'] || 0) + 1;
      });
    });
  };
  window.addEventListener('dragover', function(e) { e.preventDefault(); });
  window.addEventListener('drop', function(e) {
    e.preventDefault();
    var file = e.dataTransfer && e.dataTransfer.files[0];
    if (file) Module['takeFile'](file);
  });
});
