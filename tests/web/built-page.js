// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the tests of the built page find what web/build.py made (build-web/page/, or
// PASSPLOT_PAGE_DIR), and a server of the hosted folder on 127.0.0.1 that the test can stop.

import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repo = fileURLToPath(new URL('../../', import.meta.url));
const cmakeLists = readFileSync(join(repo, 'CMakeLists.txt'), 'utf8');
// The version the top CMakeLists.txt gives project(VERSION) (PASSPLOT_VERSION's default), which
// names the files.
export const version = /set\(PASSPLOT_VERSION\s+([0-9.]+)/.exec(cmakeLists)[1];
export const pageDir = process.env.PASSPLOT_PAGE_DIR ?? join(repo, 'build-web', 'page');
export const singleFile = join(pageDir, `passplot-${version}.html`);
export const hostedFolder = join(pageDir, `passplot-${version}-web`);
export const singleFileUrl = pathToFileURL(singleFile).href;
export const built = existsSync(singleFile) && existsSync(join(hostedFolder, 'index.html'));
export const notBuilt = `no page in ${pageDir}: cmake --workflow --preset web (web/build.py)`;
export const sizeOf = (file) => statSync(file).size;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Serves folder on 127.0.0.1 at a free port, as a static host does: a folder's URL is its
// index.html. Resolves to { url, requests, close() }; requests lists the paths asked for.
export function serveFolder(folder) {
  const root = normalize(folder + sep);
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (request.method !== 'GET' || !file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}
