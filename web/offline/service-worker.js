// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hosted page's service worker: on install it keeps every file of the page in a cache
// named for this build, and from then on answers the page's requests from that cache, so that
// once opened the page opens and computes with no network. A new build has a new cache name:
// it replaces the old cache when it takes over, and only once it holds every file of its own:
// an update whose download stops half-way is dropped, and the old build goes on answering.
//
// web/build.py fills in the two values below.
const CACHE_NAME = '@CACHE_NAME@';
const FILES = ['@FILES@'];

// From the server itself, never from the browser's HTTP cache, which a host's caching headers
// may have filled with the previous build's files. A download that fails leaves no cache
// behind, and the worker is not installed.
async function keepFiles() {
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  try {
    await (await caches.open(CACHE_NAME)).addAll(fresh);
  } catch (error) {
    await caches.delete(CACHE_NAME);
    throw error;
  }
  await self.skipWaiting();
}

self.addEventListener('install', (event) => event.waitUntil(keepFiles()));

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('passplot-') && name !== CACHE_NAME)
          .map((name) => caches.delete(name)),
      ))
      .then(() => self.clients.claim()),
  );
});

// The page's own files from the cache; the folder itself (the start URL) is its index.html.
// Anything else goes to the network as it would without the worker.
async function answer(request) {
  const cache = await caches.open(CACHE_NAME);
  const cached = await cache.match(request, { ignoreSearch: true });
  if (cached) return cached;
  if (request.mode === 'navigate') {
    const page = await cache.match('index.html');
    if (page) return page;
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
