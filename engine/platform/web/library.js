// The web build's JavaScript side of the platform layer.
mergeInto(LibraryManager.library, {
  // fsync is where a save becomes durable. In the page that means IndexedDB:
  // every fsync in the same turn of the event loop (the temporary file, the
  // folder after the rename) ends in one sync, and IndexedDB stores the whole
  // folder's changes in one transaction, so the last complete save stands.
  fd_sync__deps: ['$FS', '$SYSCALLS'],
  fd_sync: function(fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    var mount = stream.node.mount;
    if (mount.type.syncfs) Module.hsPersist && Module.hsPersist();
    return 0;
  },

  // SDL's audio output asks for these helpers, which the linker cannot see:
  // resuming the audio context on the first tap or key (browsers start it
  // suspended) and calling back into the module.
  hs_web_keep_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  hs_web_keep_audio_helpers: function() {},

  // The density SDL draws at: the screen's, up to 2. At 3 (most phones) the
  // frame does not fit its budget in a browser's software GL (about 30 fps
  // against 55 at 2), and 2 is already sharper than the art.
  emscripten_get_device_pixel_ratio: function() {
    var dpr = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
    return Math.min(dpr, 2.0);
  },

  // Whether this tab holds the saves' lock (pre.js asked for it before start).
  hs_web_owns_saves: function() {
    return Module.hsOwnsSaves === false ? 0 : 1;
  },

  // Whether the browser has a network (a page without navigator says yes).
  hs_web_online: function() {
    return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0;
  },

  // The game's run ended (autoplay done, --frames reached): the page shows it.
  hs_web_game_exited: function(code) {
    if (Module.onGameExit) Module.onGameExit(code);
  },
});
