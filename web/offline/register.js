// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hosted page hands its files to its service worker (service-worker.js), which keeps them
// for opening with no network. web/build.py puts this into the hosted page only.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    // Without it the page still works while online; nothing to show the user.
    console.warn('passplot: no offline copy:', error);
  });
}
