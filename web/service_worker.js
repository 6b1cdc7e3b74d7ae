// The site's service worker. It keeps every file of this version in a cache
// of its own and answers from it, so that the game starts and plays with no
// network. A new version on the host is a new worker (this file changes with
// every file it lists): the browser fetches it at a start, it fills its own
// cache, takes over at once and deletes the caches of earlier versions, so the
// next start plays the new version. The page assembler fills in the version
// and the files.
var VERSION = "@VERSION@";
var FILES = ["@FILES@"];
// One site's caches, whatever else the origin holds under other paths.
var PREFIX = "tessimo " + self.registration.scope + " ";
var CACHE = PREFIX + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) {
      return new Request(file, {cache: "reload"}); // from the host, not an old HTTP cache
    }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(PREFIX) === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
