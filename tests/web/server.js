// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Serves web/ to the tests, on 127.0.0.1 only: GET and HEAD of the files in it, nothing else;
// index.html with the window written into it, as web/build.py writes it into the built page,
// and the sources that hold the window's look (web/look.json) filled, as web/build.py puts them
// into the page (web/look.py).
//   node server.js [port]     (default 8339)

import { execFileSync } from 'node:child_process';
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../web/', import.meta.url));
const indexHtml = join(root, 'index.html');
const sourcePage = () => execFileSync('python3', [join(root, 'build.py'), '--source-page']);
const port = Number(process.argv[2] ?? 8339);
const filled = new Map(Object.entries(JSON.parse(execFileSync('python3', [join(root, 'look.py')], { encoding: 'utf8' })))
  .map(([name, text]) => [join(root, name), text]));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

function fileFor(url) {
  const path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
  if (!file.startsWith(root) || file.split(sep).includes('..')) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

createServer((request, response) => {
  const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(request.url) : null;
  if (!file) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
    'Cache-Control': 'no-store',
  });
  if (request.method === 'HEAD') response.end();
  else if (file === indexHtml) response.end(sourcePage());
  else if (filled.has(file)) response.end(filled.get(file));
  else createReadStream(file).pipe(response);
}).listen(port, '127.0.0.1', () => console.log(`serving ${root} on http://127.0.0.1:${port}/`));
