// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window is in the page's HTML: drawn whole with no script at all, at the places where the
// script then leaves it. A click pressed before the page's script or its core is ready computes
// once they are, and says what it says at any other time. A page whose core cannot load says so
// in its own words and computes nothing: the WebAssembly is the page's one calculator.

import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { expect, test } from '@playwright/test';
import { built, hostedFolder, notBuilt, serveFolder, singleFile, singleFileUrl } from './built-page.js';
import {
  BEFORE_ANY_CLICK, RESULTS, RESULTS_OF_DEFAULTS, calculate, errorBox, expectResults, layout, openWindow,
} from './support.js';

const NO_CORE = 'Расчёт невозможен: не загрузилось ядро расчёта (WebAssembly).';

// Every control's box on the screen, and its text or value, by name.
const drawnWindow = (page) => page.evaluate((names) => names.map((name) => {
  const element = document.getElementById(name);
  const { x, y, width, height } = element.getBoundingClientRect();
  return { name, x, y, width, height, text: element.matches('input') ? element.type : element.textContent };
}), layout.controls.map((control) => control.name));

test.describe('the window in the page\'s HTML', () => {
  test.beforeAll(() => {
    if (!built) throw new Error(notBuilt);
  });

  // With scripts off the window is all there, at the places of the table; with them on, the
  // script takes it over where it stands: nothing is moved or made again.
  for (const { what, url } of [
    { what: 'the single file', url: () => singleFileUrl },
    { what: 'the hosted folder', url: (server) => `${server.url}index.html` },
  ]) {
    test(`${what}: drawn whole without any script, at the places the script keeps`, async ({ browser }) => {
      const server = await serveFolder(hostedFolder);
      try {
        const noScript = await browser.newContext({ javaScriptEnabled: false });
        const still = await noScript.newPage();
        await still.goto(url(server));
        await expect(calculate(still)).toBeVisible();
        await expect(still).toHaveTitle(layout.title);
        const before = await drawnWindow(still);
        await noScript.close();
        for (const control of layout.controls) {
          const box = before.find((drawn) => drawn.name === control.name);
          const parent = control.parent === layout.name
            ? { x: 0, y: 0 } : before.find((drawn) => drawn.name === control.parent);
          expect.soft([box.x - parent.x, box.y - parent.y, box.width, box.height], control.name)
            .toEqual([control.x, control.y, control.width, control.height]);
        }

        // With the script: every control that is ever put into the page, counted (fit.js's
        // probes, copies of a time field without its name, are not controls).
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.addInitScript(() => {
          window.passplotControlsMade = new Set();
          new MutationObserver((records) => {
            for (const { addedNodes } of records) {
              for (const node of addedNodes) {
                if (node.nodeType !== Node.ELEMENT_NODE) continue;
                for (const made of [node, ...node.querySelectorAll('*')]) {
                  if (made.id && made.classList.contains('control')) window.passplotControlsMade.add(made);
                }
              }
            }
          }).observe(document, { childList: true, subtree: true });
        });
        await page.goto(url(server));
        await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
        expect(await drawnWindow(page)).toEqual(before);
        expect(await page.evaluate(() => window.passplotControlsMade.size)).toBe(layout.controls.length);
        await calculate(page).click();
        await expectResults(page, RESULTS_OF_DEFAULTS);
        await context.close();
      } finally {
        await server.close();
      }
    });
  }
});

// The single file's script runs only after the first frame that shows the window, and that
// frame already has the clock's times, not the table's: they are written as the fields are read.
// A page opened hidden (a tab behind) counts its frame as drawn before its body is read: its
// script still runs once the page is read, then at once.
for (const hidden of [false, true]) {
  test(`the single file${hidden ? ', opened hidden' : ''}: the first frame shows the clock's times, before any of its script runs`, async ({ page }) => {
    if (!built) throw new Error(notBuilt);
    await page.clock.setFixedTime(new Date('2026-03-01T03:07:20Z'));
    if (hidden) {
      await page.addInitScript(() => {
        Object.defineProperty(document, 'visibilityState', { get: () => 'hidden' });
      });
    }
    await page.addInitScript(() => {
      window.passplotAtFirstFrame = new Promise((resolve) => {
        new MutationObserver((_, observer) => {
          const field = document.getElementById('TimeEdit1');
          if (!field || !document.getElementById('Button1')) return;
          observer.disconnect();
          requestAnimationFrame(() => resolve({
            times: [field.value, document.getElementById('TimeEdit2').value],
            scriptHeld: document.getElementById('passplot-script')?.type === 'text/plain',
          }));
        }).observe(document, { childList: true, subtree: true });
      });
    });
    await page.goto(singleFileUrl);
    const atFirstFrame = await page.evaluate(() => window.passplotAtFirstFrame);
    expect(atFirstFrame.times).toEqual(['03:07', '03:09']);
    if (!hidden) expect(atFirstFrame.scriptHeld).toBe(true);
    await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
    await expect(page.locator('#TimeEdit1')).toHaveValue('03:07');
    await expect(page.locator('#TimeEdit2')).toHaveValue('03:09');
  });
}

// A page that arrives slowly is drawn while its parser waits in the middle of the window: that
// frame is not the first frame, and the script waits for the first that shows the whole window.
test('the single file arriving in two parts: its script waits for the frame with the whole window', async ({ page }) => {
  if (!built) throw new Error(notBuilt);
  const html = readFileSync(singleFile);
  const half = html.indexOf('id="Edit7"');
  const server = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.write(html.subarray(0, half));
    setTimeout(() => response.end(html.subarray(half)), 500);
  });
  await new Promise((resolve) => { server.listen(0, '127.0.0.1', resolve); });
  try {
    await page.addInitScript(() => {
      window.passplotFrames = [];
      const note = () => {
        if (document.getElementById('Button1')) {
          window.passplotFrames.push(document.getElementById('passplot-script')?.type === 'text/plain' ? 'held' : 'in');
          return;
        }
        window.passplotFrames.push('part');
        requestAnimationFrame(note);
      };
      requestAnimationFrame(note);
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
    const frames = await page.evaluate(() => window.passplotFrames);
    expect(frames).toContain('part');
    expect(frames.at(-1)).toBe('held');
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
  } finally {
    await new Promise((resolve) => { server.close(resolve); });
  }
});

// Holds the answers to the page's requests for url until release() is called.
async function holdBack(page, url) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route(url, async (route) => {
    await released;
    await route.continue();
  });
  return release;
}

// A click at once, while the page's script (passplot.js) or its core (the .wasm) has not come:
// the results stay as they were and nothing is said until it comes, then the click computes
// and says what any click of the defaults says.
for (const late of ['passplot.js', 'passplot-core.wasm']) {
  test(`a click before ${late} has come computes once it has, and says what a click says`, async ({ page }) => {
    const release = await holdBack(page, `**/${late}`);
    await page.clock.setFixedTime(new Date('2026-03-01T16:39:20Z'));
    await page.goto('index.html', { waitUntil: 'commit' });
    await calculate(page).click();
    await calculate(page).click();
    await expectResults(page, BEFORE_ANY_CLICK);
    await expect(page.locator('#announcer')).toBeEmpty();
    await expect(page.locator('html')).not.toHaveAttribute('data-core');
    release();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    await expect(page.locator('#announcer div')).toHaveText(RESULTS.map((name, i) => `${name} ${RESULTS_OF_DEFAULTS[i]}`));
    await expect(errorBox(page)).toBeHidden();
  });
}

// The single file with its WebAssembly damaged: base64 of bytes that are no gzip.
function damagedSingleFile(folder) {
  const damaged = readFileSync(singleFile, 'utf8').replace(
    /(<script type="application\/gzip" id="passplot-core-wasm">)[^<]*/, `$1${Buffer.from('no WebAssembly').toString('base64')}`);
  if (damaged === readFileSync(singleFile, 'utf8')) throw new Error('no WebAssembly found in the single file');
  const file = join(folder, 'damaged.html');
  writeFileSync(file, damaged);
  return pathToFileURL(file).href;
}

const MISSING = [
  { what: 'passplot-core.js is missing', open: async (page) => { await page.route('**/passplot-core.js', (route) => route.fulfill({ status: 404 })); return 'index.html'; } },
  { what: 'passplot-core.wasm is missing', open: async (page) => { await page.route('**/passplot-core.wasm', (route) => route.fulfill({ status: 404 })); return 'index.html'; } },
  { what: 'the single file\'s WebAssembly is damaged', open: async (page, folder) => damagedSingleFile(folder) },
];

for (const { what, open } of MISSING) {
  test(`where ${what}, the page says the core did not load and computes nothing`, async ({ page }) => {
    if (what.includes('single file') && !built) throw new Error(notBuilt);
    const folder = mkdtempSync(join(tmpdir(), 'passplot-missing-'));
    try {
      await page.goto(await open(page, folder));
      const box = errorBox(page);
      await expect(box.locator('#error-message')).toHaveText(NO_CORE);
      await expect(page.locator('html')).toHaveAttribute('data-core', 'missing');
      await box.getByRole('button', { name: 'OK' }).click();
      await expect(box).toBeHidden();
      await calculate(page).click();
      await expect(box.locator('#error-message')).toHaveText(NO_CORE);
      await box.getByRole('button', { name: 'OK' }).click();
      await expectResults(page, BEFORE_ANY_CLICK);
      await expect(page.locator('#announcer')).toBeEmpty();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}

// The defaults at the window's own size open without the core's error, once the core is there.
test('a page whose core loads says nothing of it', async ({ page }) => {
  await openWindow(page);
  await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
  await expect(errorBox(page)).toBeHidden();
});
