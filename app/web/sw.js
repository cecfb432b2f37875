// The page's service worker: it keeps the page, the engine and the first scenes' content, so that
// a later visit starts without the network. The content fetched later (the rounds' images, the
// songs) is kept by the page itself (RemoteFiles.js) and comes through untouched. Each build has
// its own cache, named by the build's version, which the build writes below with the kept files: a new build is a new
// worker, installed beside the running one and taking over at the next launch, once no tab of the
// old one is open; it then drops the old build's cache.
const version = "@VERSION@";
const pageCache = "lumbra-page-" + version;
// The files whose contents make the version, and "./", the page's own address.
const page = ["./", @KEPT@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(pageCache).then((cache) => cache.addAll(page.map((file) => new Request(file, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("lumbra-page-") && name !== pageCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== "GET" || url.origin !== scope.origin || url.pathname.startsWith(scope.pathname + "content/")) return;
  // The page's address carries the game's options: every address of the page is the page.
  event.respondWith(caches.open(pageCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
