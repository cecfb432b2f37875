// The page's side of the content files that the game fetches when it first needs them
// (RemoteFiles.cpp). Each comes from the browser's cache storage where it is there, else from
// beside the page, at content/PATH?v=VERSION (a new version is a new address), and is kept in
// the cache once whole; then it is written into the game's file system, where the game reads it.
Module["lumbraContent"] = (function () {
  var cacheName = "lumbra-content";
  var held = {};      // the addresses the cache holds, read before the game starts
  var fetches = [];   // by id: { fetched: bytes so far, state: 0 under way, 1 done, 2 failed }
  var underWay = {};  // by address, the fetch of each file once
  function address(path, version) {
    return new URL("content/" + path + "?v=" + encodeURIComponent(version), location.href).href;
  }
  // No cache storage (a page served over plain HTTP from elsewhere than this machine): the files
  // are fetched each visit.
  function cache() {
    return self.caches ? caches.open(cacheName).catch(function () { return null; }) : Promise.resolve(null);
  }

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    addRunDependency("lumbra-content-cache");
    cache().then(function (store) { return store ? store.keys() : []; }).then(function (requests) {
      requests.forEach(function (request) { held[request.url] = true; });
    }).catch(function () {}).then(function () { removeRunDependency("lumbra-content-cache"); });
  });

  function read(response, counted) {
    var reader = response.body.getReader(), chunks = [], length = 0;
    function next() {
      return reader.read().then(function (part) {
        if (part.done) return;
        chunks.push(part.value);
        length += part.value.length;
        counted(part.value.length);
        return next();
      });
    }
    return next().then(function () {
      var bytes = new Uint8Array(length), at = 0;
      chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
      return bytes;
    });
  }

  function fetchFile(file, counted) {
    var url = address(file.path, file.version);
    if (underWay[url]) return underWay[url];
    var promise = cache().then(function (store) {
      return (store ? store.match(url) : Promise.resolve(undefined)).then(function (hit) {
        return hit || fetch(url).then(function (response) {
          if (!response.ok) throw new Error("the server answered " + response.status);
          return response;
        });
      }).then(function (response) {
        return read(response, counted).then(function (bytes) {
          if (store && !held[url]) {
            var type = response.headers.get("Content-Type") || "application/octet-stream";
            store.put(url, new Response(bytes, { headers: { "Content-Type": type } })).then(function () {
              held[url] = true;
            }).catch(function () {});
          }
          FS.mkdirTree(file.file.replace(/\/[^\/]*$/, ""));
          FS.writeFile(file.file, bytes);
        });
      });
    });
    underWay[url] = promise;
    promise.catch(function (error) {
      delete underWay[url];
      console.warn("web: cannot fetch " + file.path + ": " + error.message);
    });
    return promise;
  }

  return {
    // Fetches the files ([{path, version, file}]); gives the fetch's id.
    fetch: function (files) {
      var id = fetches.length;
      var entry = { fetched: 0, state: 0 };
      fetches.push(entry);
      Promise.all(files.map(function (file) {
        return fetchFile(file, function (bytes) { entry.fetched += bytes; });
      })).then(function () { entry.state = 1; }, function () { entry.state = 2; });
      return id;
    },
    fetched: function (id) { return fetches[id].fetched; },
    state: function (id) { return fetches[id].state; },
    cached: function (path, version) { return Boolean(held[address(path, version)]); },
    // Drops from the cache every file that is not one of these ([[path, version]]).
    keepOnly: function (files) {
      var kept = {};
      files.forEach(function (file) { kept[address(file[0], file[1])] = true; });
      cache().then(function (store) {
        if (!store) return;
        return store.keys().then(function (requests) {
          requests.forEach(function (request) {
            if (!kept[request.url]) {
              delete held[request.url];
              store.delete(request);
            }
          });
        });
      }).catch(function () {});
    },
  };
})();
