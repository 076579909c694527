// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's two offline forms as web/build.py makes them: the one file opened from disk
// fetches nothing and computes with the WebAssembly inside it; the hosted folder, opened once
// from a server, installs its service worker and then opens and computes with the network off.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, expect, test } from '@playwright/test';
import { built, hostedFolder, notBuilt, serveFolder, singleFileUrl } from './built-page.js';
import {
  FIRST_FOUR_WRITTEN, RESULTS_OF_DEFAULTS, calculate, errorBox, expectResults, field,
} from './support.js';

test.skip(!built, notBuilt);

// Every request the page makes, and every console error (a blocked load is one).
function record(page) {
  const seen = { requests: [], errors: [] };
  page.on('request', (request) => seen.requests.push(request.url()));
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  return seen;
}

async function open(page, url) {
  await page.clock.setFixedTime(new Date('2026-03-01T16:39:20Z'));
  await page.goto(url);
  await expect(calculate(page)).toBeVisible();
}

// A bad passing distance, then the defaults: the core's error and its box, and its numbers.
async function expectComputes(page) {
  await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
  await field(page, 'Edit7').fill('x');
  await calculate(page).click();
  await expect(errorBox(page).locator('#error-message')).toHaveText("'x' is not a valid floating point value.");
  await errorBox(page).getByRole('button', { name: 'OK' }).click();
  await expect(errorBox(page)).toBeHidden();
  await expectResults(page, FIRST_FOUR_WRITTEN);
  await field(page, 'Edit7').fill('20');
  await calculate(page).click();
  await expectResults(page, RESULTS_OF_DEFAULTS);
}

test.describe('the single file', () => {
  test('opened from disk, it requests nothing but itself and computes', async ({ page }) => {
    const seen = record(page);
    await open(page, singleFileUrl);
    await expectComputes(page);
    await page.waitForLoadState('networkidle');
    expect(seen.requests).toEqual([singleFileUrl]);
    expect(seen.errors).toEqual([]);
  });

  // The palette's script runs in the page's head, allowed by its hash like the others.
  test('opened from disk with ?palette=night, it is drawn at night and requests nothing more', async ({ page }) => {
    const seen = record(page);
    const night = `${singleFileUrl}?palette=night`;
    await open(page, night);
    await expect(page.locator('html')).toHaveAttribute('data-palette', 'night');
    await expect(page.locator('meta[name="theme-color"]')).toHaveAttribute('content', '#000');
    await expectComputes(page);
    await page.waitForLoadState('networkidle');
    expect(seen.requests).toEqual([night]);
    expect(seen.errors).toEqual([]);
  });

  test('its Content-Security-Policy allows no connection and nothing from elsewhere', async ({ page }) => {
    await open(page, singleFileUrl);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    const directives = new Map(policy.split(';').map((d) => d.trim().split(/\s+/)).map(([name, ...v]) => [name, v]));
    expect(directives.get('connect-src')).toEqual(["'none'"]);
    expect(directives.get('default-src')).toEqual(["'none'"]);
    for (const name of ['img-src', 'font-src']) expect(directives.get(name), name).toEqual(["'none'"]);
    // Scripts and styles by their hashes alone: no host, scheme or 'unsafe-inline'.
    for (const name of ['script-src', 'style-src']) {
      for (const source of directives.get(name)) {
        expect(source, name).toMatch(/^'sha256-[A-Za-z0-9+/]+=*'$|^'wasm-unsafe-eval'$/);
      }
    }
    // The policy is enforced: a fetch from the page is refused.
    const fetched = await page.evaluate(() => fetch('https://example.com/').then(() => 'fetched', () => 'refused'));
    expect(fetched).toBe('refused');
    await expect(page.locator('link[rel=stylesheet], script[src], img, link[rel=preload]')).toHaveCount(0);
  });
});

test.describe('the hosted folder', () => {
  // In a profile of its own: a browser installs nothing from an incognito window, which a
  // test's usual context is.
  test('installable: its manifest names the page and its icons', async ({ launchOptions }) => {
    const server = await serveFolder(hostedFolder);
    const profile = mkdtempSync(join(tmpdir(), 'passplot-profile-'));
    const context = await chromium.launchPersistentContext(profile, { ...launchOptions, headless: true });
    try {
      const page = context.pages()[0] ?? await context.newPage();
      await open(page, `${server.url}index.html`);
      const cdp = await page.context().newCDPSession(page);
      const { errors, data } = await cdp.send('Page.getAppManifest');
      expect(errors).toEqual([]);
      const manifest = JSON.parse(data);
      expect(manifest).toMatchObject({ name: 'Расхождение с целью в море', short_name: 'passplot', display: 'standalone' });
      expect(manifest.icons.map((icon) => icon.sizes)).toEqual(expect.arrayContaining(['192x192', '512x512']));
      // The home screen's menu of the icon: the page at night.
      expect(manifest.shortcuts).toEqual([
        { name: 'Ночь', url: './?palette=night', icons: [{ src: 'passplot-192.png', sizes: '192x192', type: 'image/png' }] },
      ]);
      await expect.poll(async () => (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors,
        { timeout: 10_000 }).toEqual([]);
    } finally {
      await context.close();
      await server.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('served once, it opens and computes with the network off and the server gone', async ({ page, context }) => {
    const server = await serveFolder(hostedFolder);
    try {
      await open(page, `${server.url}index.html`);
      // The worker has kept every file and controls the page.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    } finally {
      await server.close();
    }
    await context.setOffline(true);
    const seen = record(page);
    await page.reload();
    await expect(calculate(page)).toBeVisible();
    await expectComputes(page);
    // The start URL (the folder itself) opens too, as from a home screen, and so does its
    // night shortcut.
    await page.goto(server.url);
    await expect(calculate(page)).toBeVisible();
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    await page.goto(`${server.url}?palette=night`);
    await expect(page.locator('html')).toHaveAttribute('data-palette', 'night');
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    expect(seen.errors).toEqual([]);
  });
});
