// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the tests of the built page find what web/build.py made (build-web/page/, or
// PASSPLOT_PAGE_DIR), and a server of the hosted folder on 127.0.0.1 that the test can stop.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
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

// The next patch version of this build: its core's page made again by web/build.py with that
// version, into a temporary folder. Returns { version, folder, remove() }; folder is the hosted
// folder, which differs from this build's in its version and its worker's cache.
export function nextVersion() {
  const next = version.replace(/\d+$/, (patch) => String(Number(patch) + 1));
  const output = mkdtempSync(join(tmpdir(), 'passplot-next-'));
  execFileSync('python3', [join(repo, 'web', 'build.py'), '--core', join(pageDir, '..', 'web', 'core'),
    '--version', next, '--output', output], { stdio: ['ignore', 'ignore', 'inherit'] });
  return {
    version: next,
    folder: join(output, `passplot-${next}-web`),
    remove: () => rmSync(output, { recursive: true, force: true }),
  };
}

// What a static host sends with each file: the browser's HTTP cache keeps them for an hour.
export const HOST_HEADERS = { 'Cache-Control': 'max-age=3600', 'Last-Modified': 'Sun, 01 Mar 2026 00:00:00 GMT' };

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

// Serves folder on 127.0.0.1 at a free port, as a static host does: a folder's URL is its
// index.html. Resolves to { url, requests, serve(folder), cutHalfway(name), slow(ms), close() }:
// requests lists the paths asked for; serve puts another folder in the place of the first
// (null: every request's connection is dropped, as with no network); cutHalfway(name) sends the
// file name half and then drops the connection, as a download that stops; slow(ms) answers each
// request ms later. headers go with every file (a host's Cache-Control, say).
export function serveFolder(folder, { headers = {} } = {}) {
  let root = normalize(folder + sep);
  let cut = null;
  let delay = 0;
  const requests = [];
  const server = createServer(async (request, response) => {
    if (delay > 0) await new Promise((done) => { setTimeout(done, delay); });
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    if (root === null) {
      request.socket.destroy();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (request.method !== 'GET' || !file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const body = readFileSync(file);
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      ...headers,
    });
    if (cut !== null && file === join(root, cut)) {
      response.write(body.subarray(0, body.length >> 1), () => request.socket.destroy());
      return;
    }
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        serve: (other) => { root = other === null ? null : normalize(other + sep); },
        cutHalfway: (name) => { cut = name; },
        slow: (ms) => { delay = ms; },
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}
