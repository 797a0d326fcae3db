// Keeps the game's files in the browser so that, after one visit, it starts and plays with
// no network. The build writes in the version (drawn from the files' contents) and the
// list of files: a new release is a new cache, filled when its worker installs, and the
// old one goes when that worker takes over. The page fetches this script past every cache.
// Each install keeps its caches under its own scope, so that two installs under two paths
// of one origin leave each other's alone.
const version = "@VERSION@";
const files = @FILES@;
const cachePrefix = "pokutara " + self.registration.scope + " ";
const cacheName = cachePrefix + version;
// How long the server has to answer a request for art made in the background.
const answerLimit = 10000; // ms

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
            .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// What the server has under a path: the file, or the word that it has none (an error, or
// a page of its own such as a folder's listing it redirected to); nothing when it cannot
// be reached or does not answer in time.
function fromServer(request) {
  return fetch(request, { signal: AbortSignal.timeout(answerLimit) }).then(
    (response) => {
      const type = response.headers.get("Content-Type") || "";
      const toFolder = response.redirected && new URL(response.url).pathname.endsWith("/");
      return response.ok && !toFolder && !/^text\/html\b/i.test(type) ? response : null;
    },
    () => undefined,
  );
}

// The art comes from the cache at once, so that the game never waits on the network, and
// the server is asked meanwhile: what it answers is the copy the next load reads, a changed
// file or none at all. Without a copy, the server's answer is the page's.
async function art(event, path) {
  const cache = await caches.open(cacheName);
  const cached = await cache.match(path);
  if (!cached) {
    return fetch(event.request);
  }
  event.waitUntil(
    fromServer(event.request).then((response) =>
      response ? cache.put(path, response) : response === null && cache.delete(path),
    ),
  );
  return cached;
}

// The page, its script and its face come from this release's cache; the art as above.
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
  if (path.startsWith("cg/")) {
    event.respondWith(art(event, path));
  } else {
    const cached = caches.open(cacheName).then((cache) => cache.match(path));
    event.respondWith(cached.then((response) => response || fetch(request)));
  }
});
