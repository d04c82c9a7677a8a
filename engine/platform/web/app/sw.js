// The page's service worker: keeps this build's files so that a second visit
// downloads nothing and a visit without a network still plays. The build
// writes BUILD (a hash of the files) and FILES in: a new build is a new
// worker with a cache of its own, filled whole before it takes over, and it
// takes over only once no page of the old build is open, so a page never
// pairs one build's script with another's data.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'headscratch-' + BUILD;

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server (an unchanged file costs a 304,
  // its bytes come from the HTTP cache the first visit filled).
  event.waitUntil(caches.open(CACHE).then((cache) =>
      cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(keys
      .filter((k) => k.startsWith('headscratch-') && k !== CACHE)
      .map((k) => caches.delete(k)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The command line rides in the address (index.html?--autoplay): the page
  // is the same file whatever it says.
  event.respondWith(caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});
