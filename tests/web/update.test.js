// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hosted folder takes its next version: a phone that opened version N, and then works
// offline, gets version N+1 once the server has it, keeps it offline, and loses N's cache; an
// update whose download stops half-way leaves N opening and computing. The next version is this
// build's core and page made again by web/build.py with the next patch version. The server
// sends the caching headers of a static host, so that the browser's HTTP cache holds N's files
// when N+1 is fetched.

import { expect, test } from '@playwright/test';
import { HOST_HEADERS, built, hostedFolder, nextVersion, notBuilt, serveFolder, version } from './built-page.js';
import { RESULTS_OF_DEFAULTS, calculate, expectResults, field } from './support.js';

test.skip(!built, notBuilt);

let next;
let nextFolder;
let made;

test.beforeAll(() => {
  made = nextVersion();
  ({ version: next, folder: nextFolder } = made);
});
test.afterAll(() => made?.remove());

const shown = (page) => page.locator('meta[name="version"]');
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Opens the folder's start URL with the page's clock fixed, and waits for the window.
async function open(page, url) {
  await page.clock.setFixedTime(new Date('2026-03-01T16:39:20Z'));
  await page.goto(url);
  await expect(calculate(page)).toBeVisible();
}

// Version N served and opened: its worker has kept it and controls the page.
async function openFirstVersion(page) {
  const server = await serveFolder(hostedFolder, { headers: HOST_HEADERS });
  await open(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  await expect(shown(page)).toHaveAttribute('content', version);
  return server;
}

// With the server gone and the network off, the page opens and computes as version v.
async function expectOffline(page, context, server, v) {
  server.serve(null);
  await context.setOffline(true);
  await page.reload();
  await expect(calculate(page)).toBeVisible();
  await expect(shown(page)).toHaveAttribute('content', v);
  await calculate(page).click();
  await expectResults(page, RESULTS_OF_DEFAULTS);
  await context.setOffline(false);
}

// Resolves once the registration has no worker installing or waiting.
const settled = (page) => expect.poll(() => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration.installing === null && registration.waiting === null;
}), { timeout: 20_000 }).toBe(true);

test('the next version served in its place opens on the first opening online, and then offline', async ({ page, context }) => {
  const server = await openFirstVersion(page);
  try {
    await expectOffline(page, context, server, version);
    server.serve(nextFolder);
    // The page opens from N's cache; the new worker takes over once it has every file, and the
    // page, untouched, opens again as N+1.
    await open(page, server.url);
    await expect(shown(page)).toHaveAttribute('content', next, { timeout: 20_000 });
    await expect(calculate(page)).toBeVisible();
    await expect.poll(() => cacheNames(page)).toEqual([expect.stringMatching(`^passplot-${next}-`)]);
    await expectOffline(page, context, server, next);
  } finally {
    await server.close();
  }
});

test('a page in use is not reopened: the next opening is the next version', async ({ page, context }) => {
  const server = await openFirstVersion(page);
  try {
    // The next version's files come slowly: the user types before the new worker has them.
    server.serve(nextFolder);
    server.slow(1500);
    await open(page, server.url);
    await field(page, 'Edit7').fill('25');
    await expect.poll(() => cacheNames(page), { timeout: 20_000 })
      .toEqual([expect.stringMatching(`^passplot-${next}-`)]);
    server.slow(0);
    // Still N, with what was typed.
    await expect(shown(page)).toHaveAttribute('content', version);
    await expect(field(page, 'Edit7')).toHaveValue('25');
    await open(page, server.url);
    await expect(shown(page)).toHaveAttribute('content', next);
    await expectOffline(page, context, server, next);
  } finally {
    await server.close();
  }
});

test('an update whose download stops half-way leaves the old version opening and computing, offline too', async ({ page, context }) => {
  const server = await openFirstVersion(page);
  try {
    const asked = () => server.requests.filter((path) => path === '/index.html').length;
    const before = asked();
    server.serve(nextFolder);
    server.cutHalfway('index.html');
    await open(page, server.url);
    // The new worker has asked for the page's file, been cut off, and given up.
    await expect.poll(asked, { timeout: 20_000 }).toBeGreaterThan(before);
    await settled(page);
    await expect(shown(page)).toHaveAttribute('content', version);
    await expect.poll(() => cacheNames(page)).toEqual([expect.stringMatching(`^passplot-${version}-`)]);
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    await expectOffline(page, context, server, version);
    // Once the whole of N+1 can be had, it is taken.
    server.serve(nextFolder);
    server.cutHalfway(null);
    await open(page, server.url);
    await expect(shown(page)).toHaveAttribute('content', next, { timeout: 20_000 });
  } finally {
    await server.close();
  }
});
