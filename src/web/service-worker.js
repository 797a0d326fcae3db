// Keeps the game's files in the browser so that, after one visit, it starts and plays with
// no network. The build writes in the version (drawn from the files' contents) and the
// list of files: a new release is a new cache, filled when its worker installs, and the
// old one goes when that worker takes over. The page fetches this script past every cache.
const version = "@VERSION@";
const files = @FILES@;
const cacheName = "pokutara-" + version;

self.addEventListener("install", (event) => {
  // Where the browser can, it takes the release's own files straight from the cache,
  // without starting this worker on the way to the first frame. The art is left to the
  // fetch handler below.
  const routed = event.addRoutes
    ? event
        .addRoutes(
          files
            .filter((path) => !path.startsWith("cg/"))
            .map((path) => ({
              condition: { urlPattern: new URLPattern(path, self.location.href) },
              source: { cacheName },
            })),
        )
        .catch((error) => console.warn("the files go through the fetch handler", error))
    : Promise.resolve();
  const filled = caches
    .open(cacheName)
    .then((cache) => cache.addAll(files.map((path) => new Request(path, { cache: "no-cache" }))));
  event.waitUntil(Promise.all([routed, filled]).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("pokutara-") && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The page, its script and its face come from this release's cache. The art is asked of
// the server first, as the game reads its files anew on every load, and comes from the
// cache only when the server cannot be reached.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const path = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!files.includes(path)) {
    return;
  }
  const cached = () => caches.open(cacheName).then((cache) => cache.match(path));
  if (path.startsWith("cg/")) {
    event.respondWith(fetch(request).catch(() => cached().then((response) => response || Response.error())));
  } else {
    event.respondWith(cached().then((response) => response || fetch(request)));
  }
});
