// Keeps the page, the program and its assets, so the game opens without a
// network after the first visit. The cache is named after this build (the
// build writes its hash below): a new build installs beside the old one,
// takes over, and removes the caches of older builds of the same place.
const BUILD = "@TESSELLON_BUILD@";
// The pictures at one size: the page registers the worker as sw.js?pictures=1x
// or 2x, after the pack it loads.
const PICTURES = new URL(self.location.href).searchParams.get("pictures") === "2x" ? "2x" : "1x";
const FILES = [@TESSELLON_FILES@, `tessellon-${PICTURES}.js`, `tessellon-${PICTURES}.data`];
const PREFIX = "tessellon " + self.registration.scope + " ";
const CACHE = PREFIX + BUILD + " " + PICTURES;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "reload"}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  // The page's own query (?driven, ?replay) names no other file.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(event.request)));
});
