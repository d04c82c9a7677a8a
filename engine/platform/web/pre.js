// Runs before the game's main(): the command line from the page's address
// (?--autoplay&--frames=60), the saves folder from IndexedDB, the persistence
// hooks, and the sound's first gesture.
(function() {
  var args = [];
  var q = (typeof location !== 'undefined' && location.search) ? location.search.substring(1) : '';
  q.split('&').forEach(function(part) {
    if (!part) return;
    part = decodeURIComponent(part.replace(/\+/g, ' '));
    var eq = part.indexOf('=');
    if (part.indexOf('--') === 0 && eq > 0) {
      args.push(part.substring(0, eq), part.substring(eq + 1));
    } else {
      args.push(part);
    }
  });
  Module['arguments'] = args;

  // Only the tab that holds the saves' lock ever writes the store: IndexedDB
  // is shared by every tab of the site, and a sync mirrors this tab's copy of
  // the folder over it, so a refused or read-only tab writing would put its
  // older copy over the owner's progress.
  var readOnly = args.indexOf('--read-only') !== -1;
  Module.hsOwnsSaves = false;
  function writes() { return Module.hsOwnsSaves && !readOnly; }

  // A sync whose connection the browser closes under it never answers: it is
  // given up (its late answer, if any, ignored) when the connection is lost,
  // or after SYNC_PATIENCE ms whatever happened.
  var SYNC_PATIENCE = 15000;
  var syncing = false, again = false, scheduled = false, failedOnce = false, generation = 0;
  function sync() {
    scheduled = false;
    if (!writes()) return;
    if (syncing) { again = true; return; }
    syncing = true;
    var mine = ++generation;
    var patience = setTimeout(function() {
      synced(mine, new Error('IndexedDB did not answer'));
    }, SYNC_PATIENCE);
    FS.syncfs(false, function(err) {
      clearTimeout(patience);
      synced(mine, err);
    });
  }
  function synced(mine, err) {
    if (mine !== generation || !syncing) return;
    syncing = false;
    if (err) {
      // The site's data cleared under a running game can leave IDBFS holding
      // a closed connection: drop it so the next sync opens (and creates)
      // the store again, say so to the player, and try once more at once.
      console.warn('headscratch: saving to IndexedDB failed: ' + err);
      for (var name in IDBFS.dbs) delete IDBFS.dbs[name];
      Module.hsSaveProblems = (Module.hsSaveProblems || 0) + 1;
      if (Module.onSaveProblem) Module.onSaveProblem(String(err && err.message || err));
      if (!failedOnce) { failedOnce = true; again = true; }
    } else {
      failedOnce = false;
      if (Module.onSaveProblem) Module.onSaveProblem(null);
    }
    if (again) { again = false; sync(); }
  }
  function abandonSync() {
    if (!syncing) return;
    syncing = false;
    generation++;
  }
  Module.hsPersist = function() {
    if (scheduled || !writes()) return;
    scheduled = true;
    setTimeout(sync, 0);
  };
  function hidden() {
    if (!writes()) return;
    if (Module._hs_page_hidden && runtimeInitialized) Module._hs_page_hidden();
    sync();
  }

  // The game starts at once and draws its splash; browsers hold sound back
  // until the player's first gesture. Only some events count as one (a
  // click, the end of a touch, a key; not pointerdown or touchstart, on which
  // SDL's own resume fails under a phone's policy), so the audio is resumed
  // on those, on every one until it runs: the music waits for the device to
  // move and fades in then.
  var unlockEvents = ['click', 'pointerup', 'touchend', 'keydown'];
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function unlockSound() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'running') {
      unlockEvents.forEach(function(e) { window.removeEventListener(e, unlockSound, true); });
      return;
    }
    if (ctx && ctx.resume) ctx.resume().then(unlockSound, function() {});
  }
  unlockEvents.forEach(function(e) { window.addEventListener(e, unlockSound, true); });

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    // IDBFS keeps its connection open for the page's life. When the site's
    // data is cleared (or another page upgrades the store) that connection
    // must close, or the clearing waits on it and every later save finds no
    // store: it is closed and forgotten, the player is told, and the owner
    // writes its whole folder into a new store at once.
    var getDB = IDBFS.getDB;
    IDBFS.getDB = function(name, callback) {
      getDB(name, function(err, db) {
        // A refused open answers with neither an error nor a connection.
        if (!err && !db) err = new Error('IndexedDB would not open the saves');
        if (db && !db.hsWatched) {
          db.hsWatched = true;
          // A deletion asks this connection to close; the browser clearing
          // the site's data closes it by force (only such a close fires
          // onclose).
          var lost = function() {
            if (IDBFS.dbs[name] !== db) return;
            delete IDBFS.dbs[name];
            if (!writes()) return;
            abandonSync();
            Module.hsSaveProblems = (Module.hsSaveProblems || 0) + 1;
            if (Module.onSaveProblem) Module.onSaveProblem('the saved data was cleared');
            // The browser goes on clearing for a moment after it closes the
            // connection: the folder is written again once it is done.
            setTimeout(Module.hsPersist, 1000);
          };
          db.onversionchange = function() { db.close(); lost(); };
          db.onclose = lost;
        }
        callback(err, db);
      });
    };
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('hs-saves');
    FS.syncfs(true, function(err) {
      if (err) console.warn('headscratch: reading saves from IndexedDB failed: ' + err);
      removeRunDependency('hs-saves');
    });
    // One tab owns the saves (see PageFolderLock.cpp). A reload asks while
    // the page it replaces may still hold the lock, so a refusal is asked
    // again for two seconds before it counts. A read-only copy runs beside
    // the owner without asking: it saves nothing.
    if (readOnly) {
      Module.hsOwnsSaves = false;
    } else if (typeof navigator !== 'undefined' && navigator.locks) {
      addRunDependency('hs-lock');
      var tries = 0;
      var ask = function() {
        navigator.locks.request('headscratch-saves', {ifAvailable: true}, function(lock) {
          if (!lock && ++tries < 10) { setTimeout(ask, 200); return; }
          Module.hsOwnsSaves = !!lock;
          if (!lock && Module.onSavesBusy) Module.onSavesBusy();
          removeRunDependency('hs-lock');
          if (lock) return new Promise(function() {});  // held while the page lives
        });
      };
      ask();
    } else {
      // No locks to ask (an old browser): the page is the only owner it can know of.
      Module.hsOwnsSaves = true;
    }
    // Kept by the browser under storage pressure, not evicted as a cache.
    if (!readOnly && navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function(granted) {
        Module.hsStoragePersisted = granted;
      }, function() {});
    }
    // A zoom or a move to another screen changes the pixel density without
    // resizing the page: SDL reads the density on a resize, so one is sent.
    // Browsers say so through a media query; not all do (an emulated
    // device does not), so the density is also looked at twice a second.
    var density = window.devicePixelRatio || 1;
    var densityChanged = function() {
      var now = window.devicePixelRatio || 1;
      if (now === density) return;
      density = now;
      window.dispatchEvent(new Event('resize'));
      watchDensity();
    };
    var densityQuery = null;
    var watchDensity = function() {
      if (!window.matchMedia) return;
      if (densityQuery) densityQuery.removeEventListener('change', densityChanged);
      densityQuery = window.matchMedia('(resolution: ' + density + 'dppx)');
      densityQuery.addEventListener('change', densityChanged);
    };
    watchDensity();
    setInterval(densityChanged, 500);
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
  });
})();
