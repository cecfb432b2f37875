// In a browser page the data directory (the record files and the key-value store) lives in the
// browser's IndexedDB, through emscripten's IDBFS file system: read in before the game starts,
// written back just after every change (so at the game's own save points), and again when the page
// is hidden or closed. The game itself reads and writes plain files as on the desktop.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  // The data directory is $XDG_DATA_HOME/lumbra, as on the desktop.
  var home = "/persistent";
  ENV["XDG_DATA_HOME"] = home;
  FS.mkdir(home);
  FS.mount(IDBFS, {}, home);

  var scheduled = false, saving = false, again = false;
  function save() {
    scheduled = false;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) err("storage: cannot save the data directory to the browser's storage: " + error);
      if (again) {
        again = false;
        save();
      }
    });
  }
  function changed(path) {
    if (typeof path !== "string" || path.indexOf(home + "/") !== 0 || scheduled) return;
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
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") save();
    });
    window.addEventListener("pagehide", save);
  }

  addRunDependency("lumbra-storage");
  FS.syncfs(true, function (error) {
    if (error) err("storage: cannot read the saved data from the browser's storage: " + error);
    removeRunDependency("lumbra-storage");
  });
});
