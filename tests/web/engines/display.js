// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// An X display of its own for a browser that needs one (Xvfb at a free display number), and a
// free TCP port on 127.0.0.1 for a driver.

import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

// Starts Xvfb; resolves to { display: ':N', stop() }. With -noreset: Xvfb otherwise resets when
// its last client goes, and refuses connections meanwhile.
export function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  xvfb.stderr.on('data', (data) => { errors += data; });
  return new Promise((resolve, reject) => {
    let number = '';
    xvfb.stdio[3].on('data', (data) => {
      number += data;
      if (!number.includes('\n')) return;
      resolve({ display: `:${number.trim()}`, stop: () => xvfb.kill() });
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${errors}`)));
    xvfb.on('error', reject);
  });
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}
