// The site's service worker: it keeps one version of the site in a cache of
// its own and answers from it, so that the game starts and plays with no
// network. Every file but this one, index.html, the manifest and the
// licences is named by its content, and each one is checked against the
// start of its SHA-256 before it is kept: a worker never keeps files of two
// versions, even when it is installed while the host is being updated (it
// then fails, and the browser tries again at the next start). A new version
// on the host is a new worker (this file changes with every file): it fills
// its cache, takes over at once, answers a window of an earlier version from
// that version's cache, and deletes the earlier caches once no window runs
// them (it sees that at a start or a request it answers). The page assembler
// fills in the version and the files.
var VERSION = "@VERSION@";
// What the game needs, fetched at install, and what is kept when first used.
var NEEDED = {"@NEEDED@": ""};
var LATER = {"@LATER@": ""};
var SCOPE = self.registration.scope;
// One site's caches, whatever else the origin holds under other paths; the
// page hands over there what it fetched before there was a worker.
var PREFIX = "tessimo " + SCOPE + " ";
var CACHE = PREFIX + VERSION;
var HANDED = PREFIX + "page";
// The windows this worker gave its own page: they run this version.
var ours = {};
var tidied = false;

function nameOf(url) {
  var name = url.split(/[?#]/)[0].slice(SCOPE.length);
  return name === "" || name === "index.html" ? "./" : name;
}

function others() {
  return caches.keys().then(function (names) {
    return names.filter(function (name) { return name.indexOf(PREFIX) === 0 && name !== CACHE; });
  });
}

// Looks in one cache, without making it where it is gone (caches.open would).
function within(name) {
  return {cacheName: name, ignoreSearch: true, ignoreVary: true};
}

// The first answer for request in the site's other caches, or undefined.
function inOthers(request) {
  return others().then(function (names) {
    return names.reduce(function (found, name) {
      return found.then(function (response) {
        return response || caches.match(request, within(name));
      });
    }, Promise.resolve(undefined));
  });
}

// The response if it is this version's file `name`, else null.
function checked(name, response) {
  if (!response || !response.ok) {
    return null;
  }
  return response.clone().arrayBuffer().then(function (body) {
    return crypto.subtle.digest("SHA-256", body);
  }).then(function (digest) {
    var start = Array.prototype.map.call(new Uint8Array(digest, 0, 8), function (b) {
      return (b + 256).toString(16).slice(1);
    }).join("");
    return start === (NEEDED[name] || LATER[name]) ? response : null;
  });
}

// A file of this version: from another cache of the site if one holds it (an
// earlier version's, or the page's), else from the browser's HTTP cache (the
// page may just have fetched it), else from the host.
function ofThisVersion(name) {
  return inOthers(name).then(function (response) {
    return checked(name, response);
  }).then(function (response) {
    return response || fetch(name, {cache: "force-cache"}).then(checked.bind(null, name));
  }).then(function (response) {
    return response || fetch(name, {cache: "no-cache"}).then(checked.bind(null, name));
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(Object.keys(NEEDED).map(function (name) {
      return ofThisVersion(name).then(function (response) {
        if (!response) {
          throw new Error(name + " on the host is not of version " + VERSION);
        }
        return cache.put(name, response);
      });
    }));
  }).then(function () {
    return caches.delete(HANDED);
  }).then(function () {
    return self.skipWaiting();
  }, function (error) {
    return Promise.all([caches.delete(CACHE), caches.delete(HANDED)]).then(function () {
      throw error;
    });
  }));
  // Where the browser can (Chromium), it answers this version's files from
  // their cache itself, without starting this script: a start comes sooner.
  if (event.addRoutes) {
    try {
      event.addRoutes(Object.keys(NEEDED).filter(function (n) { return n !== "./"; }).map(function (n) {
        var path = new URL(n, SCOPE).pathname.replace(/[:*?+(){}\\]/g, "\\$&");
        return {condition: {urlPattern: new URLPattern({pathname: path})}, source: {cacheName: CACHE}};
      })).catch(function () {});
    } catch (error) {
      // an older form of the routes: the fetch handler answers alone
    }
  }
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim().then(tidy));
});

// Deletes the earlier versions' caches once every window runs this version.
function tidy() {
  return others().then(function (older) {
    return self.clients.matchAll({type: "window", includeUncontrolled: true}).then(function (windows) {
      if (older.length > 0 && !windows.every(function (w) { return ours[w.id]; })) {
        return;
      }
      tidied = true;
      return Promise.all(older.map(function (name) { return caches.delete(name); }));
    });
  });
}

// This version's cache, then an earlier one's (for a window that still runs
// it), then the host; a later file of this version is kept once fetched.
function answer(name, request) {
  return caches.match(name, within(CACHE)).then(function (kept) {
    return kept || inOthers(request);
  }).then(function (kept) {
    if (kept || !(name in LATER)) {
      return kept || fetch(request);
    }
    return ofThisVersion(name).then(function (response) {
      if (!response) {
        return fetch(request);
      }
      var copy = response.clone();
      return caches.has(CACHE).then(function (there) {  // not once a newer worker deleted it
        return there && caches.open(CACHE).then(function (cache) { return cache.put(name, copy); });
      }).then(function () {
        return response;
      });
    });
  });
}

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || request.url.indexOf(SCOPE) !== 0) {
    return;
  }
  var name = nameOf(request.url);
  if (name === "./" && event.resultingClientId) {
    ours[event.resultingClientId] = true;
  }
  event.respondWith(answer(name, request));
  if (!tidied) {
    event.waitUntil(tidy());
  }
});
