// In a browser page the data directory (the record files and the key-value store) lives in the
// browser's IndexedDB, through emscripten's IDBFS file system: read in before the game starts,
// written back just after every change (so at the game's own save points), and again when the page
// is hidden or closed, after the game has paused and written its records. The game itself reads
// and writes plain files as on the desktop.
//
// IndexedDB writes finish later, which a page being closed or reloaded may not live to see. So
// when the page is hidden or closed the whole directory also goes to localStorage, which writes at
// once; the next start lays that copy over what IndexedDB held, and it is dropped once a later
// save to IndexedDB has finished.
//
// One tab at a time owns the directory: the first to hold the browser's lock on it (Web Locks).
// Another tab reads the records but saves nothing, and says so on the page (Module.onReadOnly);
// once the owning tab has gone and the lock passes to it, it starts again, so that it reads what
// that tab left before it saves anything.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  // The data directory is $XDG_DATA_HOME/lumbra, as on the desktop.
  var home = "/persistent";
  var copyKey = "lumbra-data-directory";
  ENV["XDG_DATA_HOME"] = home;
  FS.mkdir(home);
  FS.mount(IDBFS, {}, home);

  var lockName = "lumbra-data-directory";
  var owner = true;
  // Until the saved data has been read in, the files written are IndexedDB's own, being laid
  // into the directory: saving them back then would race the read, and could drop what it has
  // not laid yet.
  var loaded = false;

  // Each copy of the directory is numbered; a save covers the copies made before it began.
  var copied = 0, generation = 0;
  var scheduled = false, saving = false, again = false;
  function save() {
    scheduled = false;
    if (!owner || !loaded) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    var covers = generation;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) err("storage: cannot save the data directory to the browser's storage: " + error);
      else if (copied && covers >= copied) dropCopy();
      if (again) {
        again = false;
        save();
      }
    });
  }
  function changed(path) {
    if (!loaded || typeof path !== "string" || path.indexOf(home + "/") !== 0 || scheduled) return;
    scheduled = true;
    setTimeout(save, 0);
  }
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      changed(pathOf.apply(null, arguments));
      return result;
    };
  }
  var path = function (p) { return p; };
  var streamPath = function (stream) { return stream && stream.path; };
  watch("write", streamPath);
  watch("ftruncate", function () { return home + "/"; });
  watch("truncate", path);
  watch("rename", function (from, to) { return to; });
  watch("unlink", path);
  watch("rmdir", path);
  watch("mkdir", path);

  // The directory's files by path, each as Base64.
  function files() {
    var found = {};
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === "." || name === "..") return;
        var file = dir + "/" + name;
        if (FS.isDir(FS.stat(file).mode)) return walk(file);
        var bytes = FS.readFile(file), text = "";
        for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        found[file] = btoa(text);
      });
    })(home);
    return found;
  }
  function makeCopy() {
    if (!owner || !loaded) return;
    try {
      localStorage.setItem(copyKey, JSON.stringify(files()));
      copied = ++generation;
    } catch (error) {
      err("storage: cannot keep a copy of the data directory in the browser's local storage: " + error);
    }
  }
  function dropCopy() {
    if (!owner) return;
    copied = 0;
    try {
      localStorage.removeItem(copyKey);
    } catch (error) {}
  }
  // The copy left by a page that closed before its last save finished replaces the directory.
  function restoreCopy() {
    var text = null;
    try {
      text = localStorage.getItem(copyKey);
    } catch (error) {}
    if (!text) return;
    var kept;
    try {
      kept = JSON.parse(text);
    } catch (error) {
      err("storage: the copy of the data directory in the browser's local storage is damaged; it is ignored");
      dropCopy();
      return;
    }
    Object.keys(files()).forEach(function (file) {
      if (!(file in kept)) FS.unlink(file);
    });
    Object.keys(kept).forEach(function (file) {
      var text = atob(kept[file]), bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
      FS.mkdirTree(file.substring(0, file.lastIndexOf("/")));
      FS.writeFile(file, bytes);
    });
    copied = ++generation;
  }

  // Takes the lock if no other tab holds it, then calls `done`; a browser without Web Locks knows
  // only one tab.
  function claim(done) {
    if (typeof navigator === "undefined" || !navigator.locks) return done();
    navigator.locks.request(lockName, { ifAvailable: true }, function (lock) {
      done(lock !== null);
      // Held for as long as the page lives.
      if (lock) return new Promise(function () {});
      navigator.locks.request(lockName, function () {
        location.reload();
        return new Promise(function () {});
      });
    }).catch(function (error) {
      err("storage: the browser's lock on the saved data cannot be taken (" + error + "); this tab saves as if alone");
      done(true);
    });
  }

  // A hidden page gets no more frames, and a closed one none at all: the game pauses (and so
  // writes its records, as a phone's app does in the background) before the files are saved.
  function leave() {
    if (Module["_lumbra_page_hidden"]) Module["_lumbra_page_hidden"]();
    makeCopy();
    save();
  }
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") leave();
    });
    window.addEventListener("pagehide", leave);
  }

  addRunDependency("lumbra-storage");
  claim(function (owned) {
    owner = owned !== false;
    Module["lumbraReadOnly"] = !owner;
    if (!owner && Module["onReadOnly"]) Module["onReadOnly"]();
    FS.syncfs(true, function (error) {
      if (error) err("storage: cannot read the saved data from the browser's storage: " + error);
      loaded = true;
      // The owner's copy is read by every tab but dropped only by the owner, once saved.
      restoreCopy();
      removeRunDependency("lumbra-storage");
    });
  });
});
