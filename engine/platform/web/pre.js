// Runs before the game's main(): the command line from the page's address
// (?--autoplay&--frames=60), the saves folder from IndexedDB, the persistence
// hooks, and the first tap.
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

  var syncing = false, again = false, scheduled = false;
  function sync() {
    scheduled = false;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(err) {
      syncing = false;
      if (err) console.warn('headscratch: saving to IndexedDB failed: ' + err);
      if (again) { again = false; sync(); }
    });
  }
  Module.hsPersist = function() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(sync, 0);
  };
  function hidden() {
    if (Module._hs_page_hidden && runtimeInitialized) Module._hs_page_hidden();
    sync();
  }

  // A player's page starts on the first tap or key: browsers hold sound back
  // until a gesture, and the game's music fades in as it starts. A page given
  // a command line (tests, tools) starts at once.
  function waitForTap() {
    addRunDependency('hs-tap');
    Module.hsWaitingForTap = true;
    var go = function() {
      ['pointerdown', 'touchstart', 'keydown'].forEach(function(e) {
        window.removeEventListener(e, go, true);
      });
      Module.hsWaitingForTap = false;
      if (Module.onTap) Module.onTap();
      removeRunDependency('hs-tap');
    };
    ['pointerdown', 'touchstart', 'keydown'].forEach(function(e) {
      window.addEventListener(e, go, true);
    });
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    if (args.length === 0) waitForTap();
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('hs-saves');
    FS.syncfs(true, function(err) {
      if (err) console.warn('headscratch: reading saves from IndexedDB failed: ' + err);
      removeRunDependency('hs-saves');
    });
    // One tab owns the saves (see PageFolderLock.cpp). A reload asks while
    // the page it replaces may still hold the lock, so a refusal is asked
    // again for two seconds before it counts.
    Module.hsOwnsSaves = true;
    if (typeof navigator !== 'undefined' && navigator.locks) {
      addRunDependency('hs-lock');
      var tries = 0;
      var ask = function() {
        navigator.locks.request('headscratch-saves', {ifAvailable: true}, function(lock) {
          if (!lock && ++tries < 10) { setTimeout(ask, 200); return; }
          Module.hsOwnsSaves = !!lock;
          // A read-only copy runs beside the owner, saving nothing.
          var readOnly = args.indexOf('--read-only') !== -1;
          if (!lock && !readOnly && Module.onSavesBusy) Module.onSavesBusy();
          removeRunDependency('hs-lock');
          if (lock) return new Promise(function() {});  // held while the page lives
        });
      };
      ask();
    }
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
  });
})();
