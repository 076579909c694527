// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hosted page hands its files to its service worker (service-worker.js), which keeps them
// for opening with no network. web/build.py puts this into the hosted page only.
//
// A page opened from an older build's cache while the server has a newer one: the browser
// installs the newer worker, which takes over the page once it has every file. Then the page
// opens again, from the newer build, unless the user has begun to use it (a key, a click or a
// touch), whose input a reload would lose; the next opening is the newer build then.
if ('serviceWorker' in navigator) {
  const updating = navigator.serviceWorker.controller !== null;
  let used = false;
  for (const type of ['keydown', 'pointerdown', 'input']) {
    document.addEventListener(type, () => { used = true; }, { capture: true, once: true });
  }
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating && !used) window.location.reload();
  }, { once: true });
  // After the first frame (web/first-frame.js): installing the worker fetches every file of
  // the page, which is no work for the frame to wait for.
  window.passplotFirstFrame.drawn.then(() => navigator.serviceWorker.register('service-worker.js')).catch((error) => {
    // Without it the page still works while online; nothing to show the user.
    console.warn('passplot: no offline copy:', error);
  });
}
