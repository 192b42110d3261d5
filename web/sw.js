// Keeps the page, the program and its assets, so the game opens without a
// network after the first visit. The cache is named after this build (the
// build writes its hash below): a new build installs beside the old one,
// takes over, and removes the caches of older builds of the same place.
const BUILD = "@TESSELLON_BUILD@";
// The pictures at one size: the page registers the worker as sw.js?pictures=1x
// or 2x, after the pack it loads (and &build=, the build's hash, which only
// makes each build's worker a name of its own).
const PICTURES = new URL(self.location.href).searchParams.get("pictures") === "2x" ? "2x" : "1x";
const FILES = [@TESSELLON_FILES@, `tessellon-${PICTURES}.js`, `tessellon-${PICTURES}.data`];
// Each file's SHA-256 in this build.
const HASHES = {@TESSELLON_HASHES@
};
const PREFIX = "tessellon " + self.registration.scope + " ";
const CACHE = PREFIX + BUILD + " " + PICTURES;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function isThisBuilds(name, response) {
  const want = HASHES[name === "./" ? "index.html" : name];
  const digest = await crypto.subtle.digest("SHA-256", await response.arrayBuffer());
  return hex(digest) === want;
}

// The page registers the worker once it has loaded (and shown the menu), so
// what it loaded is in the browser's HTTP cache: a first visit takes each
// file from there rather than fetching it a second time. A file there of
// another build (or none) comes from the network.
async function keep(cache, name) {
  try {
    const loaded = await fetch(name, {cache: "force-cache"});
    if (loaded.ok && await isThisBuilds(name, loaded.clone())) {
      return cache.put(name, loaded);
    }
  } catch (e) {
    // not in the HTTP cache and no network: the fetch below says so
  }
  const fresh = await fetch(name, {cache: "reload"});
  if (!fresh.ok) {
    throw new Error(`${name}: ${fresh.status} ${fresh.statusText}`);
  }
  return cache.put(name, fresh);
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all(FILES.map((name) => keep(cache, name))))
      // All or nothing, as Cache.addAll: a failed install leaves no part.
      .catch((e) => caches.delete(CACHE).then(() => Promise.reject(e)))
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
