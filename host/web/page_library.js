// The page's side of the browser host: the message box drawn in the page, the
// settings folder kept in IndexedDB, files offered as downloads, and the music's
// synthesizer. Each function runs on the page's own thread (the game runs on a
// worker): the ones marked 'sync' are carried there from the game's thread, the
// synthesizer's others are called there by the audio output itself.
mergeInto(LibraryManager.library, {
  // Shows a box with `title` and `text` over the canvas. `kind` is 'error',
  // 'warning' or 'information'. Sets the int at `closed` to 1 once the player
  // has closed it. Returns 0 when the page cannot show boxes (no document).
  zorvites_page_box__proxy: 'sync',
  zorvites_page_box: function(title, text, kind, closed) {
    if (typeof document === 'undefined') return 0;
    var box = document.createElement('div');
    box.className = 'zorvites-box zorvites-box-' + UTF8ToString(kind);
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.style.cssText = 'position:fixed;left:50%;top:40%;transform:translate(-50%,-50%);' +
        'z-index:1000;min-width:18em;max-width:36em;background:#d4d0c8;color:#000;' +
        'border:2px outset #fff;font:14px sans-serif;box-shadow:4px 4px 12px rgba(0,0,0,.6)';
    var head = document.createElement('div');
    head.textContent = UTF8ToString(title);
    head.style.cssText = 'background:#0a246a;color:#fff;font-weight:bold;padding:3px 6px';
    var body = document.createElement('div');
    body.textContent = UTF8ToString(text);
    body.style.cssText = 'padding:14px 16px;white-space:pre-wrap';
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.style.cssText = 'display:block;margin:0 auto 12px;min-width:6em';
    var close = function() {
      box.remove();
      Atomics.store(HEAP32, closed >> 2, 1);
      Atomics.notify(HEAP32, closed >> 2);
    };
    ok.addEventListener('click', close);
    // The box has the keyboard while it is open: the game behind sees no key.
    box.addEventListener('keydown', function(e) {
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') close();
      e.stopPropagation();
      e.preventDefault();
    });
    box.addEventListener('keyup', function(e) { e.stopPropagation(); });
    box.appendChild(head);
    box.appendChild(body);
    box.appendChild(ok);
    document.body.appendChild(box);
    ok.focus();
    return 1;
  },

  // Writes the settings folder mounted from IndexedDB back to it. Sets the int
  // at `done` to 1 once it is stored, 3 when the storage is full, 2 when it is
  // unavailable otherwise; returns 0 at once when no folder is mounted from it
  // (the program runs in node, on the real disk).
  zorvites_store_settings__deps: ['$FS'],
  zorvites_store_settings__proxy: 'sync',
  zorvites_store_settings: function(done) {
    if (!Module['zorvitesSettingsMounted']) return 0;
    var finish = function(state) {
      Atomics.store(HEAP32, done >> 2, state);
      Atomics.notify(HEAP32, done >> 2);
    };
    if (Module['zorvitesStorageError']) {
      finish(2);
      return 1;
    }
    try {
      FS.syncfs(false, function(error) {
        if (error) err('zorvites: the settings could not be stored: ' + error);
        var full = error && /quota/i.test(String(error.name || error));
        finish(!error ? 1 : full ? 3 : 2);
      });
    } catch (e) {
      err('zorvites: the settings could not be stored: ' + e);
      finish(2);
    }
    return 1;
  },

  // Offers the file at `path` as a download and removes it from the page's
  // files; nothing without a document.
  zorvites_offer_file__deps: ['$FS'],
  zorvites_offer_file__proxy: 'sync',
  zorvites_offer_file: function(path) {
    if (typeof document === 'undefined') return;
    var name = UTF8ToString(path);
    try {
      var bytes = FS.readFile(name);
      var type = /\.png$/i.test(name) ? 'image/png' : 'text/plain';
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
      link.download = name.substring(name.lastIndexOf('/') + 1);
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The download holds it now; kept, it would fill the page's storage.
      FS.unlink(name);
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    } catch (e) {
      err('zorvites: cannot offer ' + name + ' as a download: ' + e);
    }
  },

  // The page's synthesizer (web/site/music.js), made before the program
  // started; the audio output calls these on this thread, where it mixes.
  // One MIDI message; `sysex` and `length` are the bytes of a system-exclusive one.
  zorvites_synth_send: function(status, data1, data2, sysex, length) {
    self['zorvitesMusic'].send(status, data1, data2,
                               status === 0xF0 ? HEAPU8.slice(sysex, sysex + length) : null);
  },

  zorvites_synth_reset: function(rate, gain) { self['zorvitesMusic'].reset(rate, gain); },

  zorvites_synth_sounds_off: function() { self['zorvitesMusic'].soundsOff(); },

  // Writes `frames` interleaved stereo frames of 16-bit samples at `out`.
  zorvites_synth_write: function(out, frames) {
    self['zorvitesMusic'].write(HEAP16, out >> 1, frames);
  },
});
