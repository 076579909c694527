// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// An X display of its own for a browser that needs one (Xvfb at a free display number), the
// input focus on its window, and a free TCP port on 127.0.0.1 for a driver.

import { execFile, spawn } from 'node:child_process';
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

// Gives the X input focus to the visible window on display (xdotool), once it is shown; resolves
// when the X server has moved it there. On a display with no window manager no window is ever
// focused otherwise, and a browser then treats its page as inactive, as a window in the
// background on a desktop: WebKitGTK 2.54's time fields take no keys there.
export function focusWindow(display) {
  return new Promise((resolve, reject) => {
    const command = ['search', '--sync', '--onlyvisible', '--name', '.', 'windowfocus', '--sync'];
    execFile('xdotool', command, { env: { ...process.env, DISPLAY: display }, timeout: 30000 }, (error, _, stderr) => {
      if (error) reject(new Error(`xdotool on ${display}: ${stderr || error.message}`));
      else resolve();
    });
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
