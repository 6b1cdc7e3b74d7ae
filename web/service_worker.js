// The site's service worker: it keeps one version of the site in a cache of
// its own and answers from it, so that the game starts and plays with no
// network. Every file but this one, index.html, the manifest and the
// licences is named by its content, and each one is checked against the
// start of its SHA-256 before it is kept: a cache never holds files of two
// versions, even when it is filled while the host is being updated (it is
// then deleted, and filled again at the next start). A start asks the host
// for this file first: where it is of a newer version, the start keeps that
// version's files and runs it. A new version on the host is a new worker (this
// file changes with every file): it takes over at once, answers each window
// from the cache of the version that window runs, and deletes the earlier
// caches once no window runs them (it sees that at a start). The page
// assembler fills in the version and the files.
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
// A window's mark in the cache of the version it runs (a worker may stop
// between requests, and a window may run a newer version than its worker's).
var WINDOW = SCOPE + "window/";
// How long a start waits for the host's answer, and for a newer version's
// files; after that it runs the version it has.
var ASKING_MS = 3000;
var KEEPING_MS = 10000;

function nameOf(url) {
  var name = url.split(/[?#]/)[0].slice(SCOPE.length);
  return name === "" || name === "index.html" ? "./" : name;
}

function ofTheSite(names) {
  return names.filter(function (name) { return name.indexOf(PREFIX) === 0; });
}

function others() {
  return caches.keys().then(function (names) {
    return ofTheSite(names).filter(function (name) { return name !== CACHE; });
  });
}

// Looks in one cache, without making it where it is gone (caches.open would).
function within(name) {
  return {cacheName: name, ignoreSearch: true, ignoreVary: true};
}

// The first of the caches `names`, in order, for which look(name) gives
// something: what it gives, or undefined.
function first(names, look) {
  return names.reduce(function (found, name) {
    return found.then(function (result) { return result || look(name); });
  }, Promise.resolve(undefined));
}

// The first answer for request in the given caches, or undefined.
function inCaches(names, request) {
  return first(names, function (name) { return caches.match(request, within(name)); });
}

// Puts an entry into the cache `name`, unless that is gone (a newer worker
// deleted it: caches.open would make it again).
function putInto(name, request, response) {
  return caches.has(name).then(function (there) {
    return there && caches.open(name).then(function (cache) { return cache.put(request, response); });
  });
}

function inOthers(request) {
  return others().then(function (names) { return inCaches(names, request); });
}

// The response if its body starts its SHA-256 with digest, else null.
function checked(digest, response) {
  if (!response || !response.ok) {
    return null;
  }
  return response.clone().arrayBuffer().then(function (body) {
    return crypto.subtle.digest("SHA-256", body);
  }).then(function (sha) {
    var start = Array.prototype.map.call(new Uint8Array(sha, 0, 8), function (b) {
      return (b + 256).toString(16).slice(1);
    }).join("");
    return start === digest ? response : null;
  });
}

// The file `name` with that digest: from a cache of the site if one holds it
// (an earlier version's, or the page's), else from the browser's HTTP cache
// (the page may just have fetched it), else from the host; or null.
function fileOf(name, digest) {
  return caches.keys().then(function (names) {
    return inCaches(ofTheSite(names), name);
  }).then(function (response) {
    return checked(digest, response);
  }).then(function (response) {
    return response || fetch(name, {cache: "force-cache"}).then(checked.bind(null, digest));
  }).then(function (response) {
    return response || fetch(name, {cache: "no-cache"}).then(checked.bind(null, digest));
  });
}

// Fills the cache `name` with every file of the table it lacks, or deletes it.
function keep(name, table) {
  return caches.open(name).then(function (cache) {
    return Promise.all(Object.keys(table).map(function (file) {
      return cache.match(file).then(function (kept) {
        return kept || fileOf(file, table[file]).then(function (response) {
          if (!response) {
            throw new Error(file + " on the host is not of " + name);
          }
          return cache.put(file, response);
        });
      });
    }));
  }).catch(function (error) {
    return caches.delete(name).then(function () {
      throw error;
    });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(keep(CACHE, NEEDED).then(function () {
    return caches.delete(HANDED);
  }).then(function () {
    return self.skipWaiting();
  }, function (error) {
    return caches.delete(HANDED).then(function () {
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

function marks(cache) {
  return cache.keys().then(function (requests) {
    return requests.map(function (r) { return r.url; }).filter(function (url) { return url.indexOf(WINDOW) === 0; });
  });
}

// Deletes the earlier versions' caches (those made before this version's)
// once every window runs this version, and the marks of the windows that are gone.
function tidy() {
  return caches.has(CACHE).then(function (there) {  // not once a newer worker deleted it
    return there && Promise.all([caches.keys(), caches.open(CACHE),
      self.clients.matchAll({type: "window", includeUncontrolled: true})]);
  }).then(function (all) {
    if (!all) {
      return;
    }
    var site = ofTheSite(all[0]).filter(function (name) { return name !== HANDED; });
    var older = site.slice(0, Math.max(site.indexOf(CACHE), 0)), cache = all[1];
    var open = all[2].map(function (w) { return WINDOW + w.id; });
    return marks(cache).then(function (marked) {
      if (older.length > 0 && !open.every(function (url) { return marked.indexOf(url) >= 0; })) {
        return;
      }
      return Promise.all(older.map(function (name) { return caches.delete(name); }).concat(
        marked.filter(function (url) { return open.indexOf(url) < 0; }).map(function (url) {
          return cache.delete(url);
        })));
    });
  });
}

function deadline(promise, ms) {
  return Promise.race([promise, new Promise(function (resolve, reject) {
    setTimeout(reject, ms, new Error("no answer in " + ms + " ms"));
  })]);
}

// The version of this file on the host, and the files it needs; null where
// the host does not answer.
function onTheHost() {
  return fetch("sw.js", {cache: "no-cache"}).then(function (response) {
    return response.ok ? response.text() : "";
  }).then(function (text) {
    var version = /^var VERSION = "(\w+)";$/m.exec(text), needed = /^var NEEDED = (\{.*\});$/m.exec(text);
    return version && needed ? {version: version[1], needed: JSON.parse(needed[1])} : null;
  });
}

// The cache of the version a start runs: the host's newer version's once its
// files are kept (they go on being kept after the wait), else this version's.
function versionToStart(event) {
  return deadline(onTheHost(), ASKING_MS).then(function (host) {
    if (!host || host.version === VERSION) {
      return CACHE;
    }
    var kept = keep(PREFIX + host.version, host.needed);
    event.waitUntil(kept.catch(function () {}));
    return deadline(kept, KEEPING_MS).then(function () { return PREFIX + host.version; });
  }).catch(function () {
    return CACHE;
  });
}

// A start: the page of the version it runs, marked as that window's (before
// the page asks for its files where that is not this worker's version), then
// the caches tidied.
function start(event) {
  return versionToStart(event).then(function (cache) {
    var id = event.resultingClientId;
    var marked = id ? putInto(cache, WINDOW + id, new Response("")) : Promise.resolve();
    event.waitUntil(marked.then(tidy));
    return (cache === CACHE ? Promise.resolve() : marked).then(function () {
      return caches.match("./", within(cache));
    });
  });
}

// The cache of the version the window `id` runs: the one that marks it.
function cacheOf(id) {
  return !id ? Promise.resolve(undefined) : caches.keys().then(function (names) {
    return first(ofTheSite(names), function (name) {
      return caches.match(WINDOW + id, within(name)).then(function (mark) { return mark && name; });
    });
  });
}

// A window of another version: that version's cache, then the host. This
// version's: its cache, then another of the site's (the same name is the same
// file), then the host; a later file of this version is kept once fetched.
function answer(name, request, id) {
  return cacheOf(id).then(function (cache) {
    if (cache && cache !== CACHE) {
      return caches.match(name, within(cache)).then(function (kept) { return kept || fetch(request); });
    }
    return caches.match(name, within(CACHE)).then(function (kept) {
      return kept || inOthers(request);
    }).then(function (kept) {
      if (kept || !(name in LATER)) {
        return kept || fetch(request);
      }
      return fileOf(name, LATER[name]).then(function (response) {
        if (!response) {
          return fetch(request);
        }
        return putInto(CACHE, name, response.clone()).then(function () { return response; });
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
  if (name === "./" && request.mode === "navigate") {
    event.respondWith(start(event).then(function (page) {
      return page || answer(name, request);
    }));
  } else {
    event.respondWith(answer(name, request, event.clientId));
  }
});
