// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK's MiniBrowser on an X display of its own, through WebKitWebDriver over W3C WebDriver
// (package webkit2gtk-driver), its window given the X input focus (xdotool). MiniBrowser's
// window is never narrower than its toolbar, so the page is shown in a frame of the size asked
// for, in a page of its own around it. Results are found by the roles and names WebDriver
// computes.

import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { focusWindow, freePort, startDisplay } from './display.js';
import { isLanguageTag, posixLocale } from './languages.js';
import { stopGroup } from './process_group.js';
import { WebDriverSession } from './webdriver.js';

export const name = 'webkit';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKitGTK takes the page's language from the C library's locale: 'C' gives "C".
// launch({ languages, profile }): profile is a folder for the browser's data (its service
// workers and caches among them), kept between launches.
export async function launch({ languages, profile }) {
  const [first] = languages;
  const display = await startDisplay();
  const port = await freePort();
  const folder = mkdtempSync(join(tmpdir(), 'passplot-webkit-'));
  // Classic scrollbars, which take room, as GTK draws them with overlay scrolling off.
  mkdirSync(join(folder, 'config', 'gtk-3.0'), { recursive: true });
  writeFileSync(join(folder, 'config', 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-overlay-scrolling = false\n');
  const data = profile ?? join(folder, 'profile');
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: {
      ...process.env,
      DISPLAY: display.display,
      LANG: isLanguageTag(first) ? posixLocale(first) : `${first}.UTF-8`,
      TZ: 'UTC',
      XDG_CONFIG_HOME: join(folder, 'config'),
      XDG_DATA_HOME: join(data, 'data'),
      XDG_CACHE_HOME: join(data, 'cache'),
    },
    stdio: 'ignore',
    detached: true,
  });
  const url = `http://127.0.0.1:${port}`;
  // Ends what launch started: the driver with the browser, the display, the folder.
  const stop = async () => {
    await stopGroup(driver);
    display.stop();
    rmSync(folder, { recursive: true, force: true });
  };
  let session = null;
  for (let tries = 0; session === null; tries += 1) {
    try {
      session = await WebDriverSession.open(url, {
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      });
    } catch (error) {
      if (tries > 50) {
        await stop();
        throw error;
      }
      await new Promise((resolve) => { setTimeout(resolve, 100); });
    }
  }
  // Keys typed as a user types them, into the window in front: the driver's key presses edit a
  // time field only in a focused window.
  try {
    await focusWindow(display.display);
  } catch (error) {
    await session.close().catch(() => {});
    await stop();
    throw error;
  }
  return {
    // Opens pageUrl in a frame of width x height; with topLevel, in the window itself (where a
    // service worker may register, as it may not in a frame of another origin).
    async open(pageUrl, { width, height }, { topLevel = false } = {}) {
      await session.send('POST', '/frame', { id: null });
      // A window just larger than the frame (and its toolbar): its pictures are read pixel by pixel.
      await session.send('POST', '/window/rect', { width: Math.max(width, 460) + 20, height: height + 120 });
      if (topLevel) {
        await session.navigate(pageUrl);
        return tabOf(session, true);
      }
      const host = join(folder, `frame-${width}x${height}.html`);
      writeFileSync(host, `<!doctype html><meta charset="utf-8"><body style="margin:0">
<iframe src="${pageUrl}" style="display:block;border:0;width:${width}px;height:${height}px"></iframe>`);
      await session.navigate(pathToFileURL(host).href);
      // Keys go to the frame's document only once a click has given the frame the focus: at
      // its last pixel, where the page has nothing to click.
      await session.send('POST', '/actions', {
        actions: [{
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: [
            { type: 'pointerMove', x: width - 1, y: height - 1, origin: 'viewport' },
            { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 },
          ],
        }],
      });
      await session.send('POST', '/frame', { id: 0 });
      await waitForLoad(session);
      return tabOf(session, false);
    },
    async close() {
      await session.close().catch(() => {});
      await stop();
    },
  };
}

async function waitForLoad(session) {
  for (let i = 0; i < 100; i += 1) {
    if (await session.evaluate(() => document.readyState === 'complete' && location.href !== 'about:blank')) return;
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
}

const CANDIDATES = { status: 'output, [role=status]', button: 'button', textbox: 'input', alertdialog: 'dialog' };

const tabOf = (session, topLevel) => ({
  evaluate: (fn, ...args) => session.evaluate(fn, ...args),
  click: (selector) => session.click(selector),
  keys: (keys) => session.keys(keys),
  async byRole(role, name) {
    const found = [];
    for (const element of await session.findAll(CANDIDATES[role] ?? `[role=${role}]`)) {
      if (await session.send('GET', `/element/${element}/computedrole`) !== role) continue;
      if (await session.send('GET', `/element/${element}/computedlabel`) !== name) continue;
      found.push(await session.send('GET', `/element/${element}/property/id`));
    }
    return found.length === 1 ? found[0] : null;
  },
  async screenshot(selector) {
    // WebKitWebDriver's picture may be of the frame drawn before the last change to the page:
    // two frames of the page's own first.
    await session.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(resolve));
    }));
    if (selector || topLevel) return session.screenshot(selector);
    // The window's picture cut to the frame at its top left (a picture of the frame element
    // alone comes out black at times).
    const { width, height } = await session.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    await session.send('POST', '/frame/parent', {});
    const shot = await session.screenshot();
    await session.send('POST', '/frame', { id: 0 });
    return execFileSync('convert', ['png:-', '-crop', `${width}x${height}+0+0`, '+repage', 'png:-'], { input: shot });
  },
  // WebKitWebDriver passes on none of the console's messages.
  messages: null,
  reload: async () => {
    await session.evaluate(() => { location.reload(); });
    await waitForLoad(session);
  },
});
