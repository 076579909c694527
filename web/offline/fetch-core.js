// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hosted page's head asks for the core's WebAssembly at once, so that it arrives while the
// page is read and drawn; web/core.js compiles it after the first frame. A fetch, unlike a
// preload, holds back neither the load event nor the first frame. web/build.py puts this into
// the hosted page only (the single file carries its WebAssembly inside).
// The file is named for its contents (web/build.py fills the name in), so that no cache, the
// browser's or the service worker's, can pair one build's page with another build's core.
//   window.passplotCoreResponse   the fetch's promise, for web/core.js
window.passplotCoreResponse = fetch('@CORE_FILE@');
// A failure is web/core.js's to report, once it asks.
window.passplotCoreResponse.catch(() => {});
