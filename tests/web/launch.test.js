// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed page opened by its «Ночь» shortcut is dark from its first pixel: what the
// phone draws before the page (its splash in the manifest's background colour, its bar in the
// theme colour) is no brighter than night's limit, since a manifest has one pair of colours
// whatever shortcut opens it; and the page, at the shortcut's address, is in the night palette
// before anything of its body is drawn, the root's background included.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, test } from '@playwright/test';
import { built, hostedFolder, notBuilt, serveFolder, singleFileUrl } from './built-page.js';
import { PALETTES, luminance } from './light.js';

const NIGHT = PALETTES.find((p) => p.name === 'night').ceiling;

// "#000", "#1c1c1c" as [r, g, b].
const hexColour = (text) => {
  const digits = text.replace('#', '');
  const full = digits.length === 3 ? [...digits].map((d) => d + d).join('') : digits;
  return [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16));
};

test.beforeAll(() => {
  if (!built) throw new Error(notBuilt);
});

test('the splash and the bar before the page are no brighter than night allows', () => {
  const manifest = JSON.parse(readFileSync(join(hostedFolder, 'manifest.webmanifest'), 'utf8'));
  expect(manifest.shortcuts.map((s) => s.url)).toContain('./?palette=night');
  for (const key of ['background_color', 'theme_color']) {
    expect(luminance(hexColour(manifest[key])), `${key} ${manifest[key]}`).toBeLessThanOrEqual(NIGHT);
  }
});

// The palette and the root's colour at the moment the body begins, before which nothing of the
// page is drawn.
async function atFirstBody(page, url) {
  await page.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (!document.body) return;
      observer.disconnect();
      window.atFirstBody = {
        palette: document.documentElement.dataset.palette,
        background: getComputedStyle(document.documentElement).backgroundColor,
      };
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(url);
  await expect.poll(() => page.evaluate(() => window.atFirstBody)).toBeTruthy();
  return page.evaluate(() => window.atFirstBody);
}

for (const where of ['hosted', 'single file']) {
  test(`${where}, at the night shortcut's address: night before the body is drawn`, async ({ page }) => {
    const server = where === 'hosted' ? await serveFolder(hostedFolder) : null;
    try {
      const url = server ? `${server.url}?palette=night` : `${singleFileUrl}?palette=night`;
      const seen = await atFirstBody(page, url);
      expect(seen.palette).toBe('night');
      const [r, g, b] = seen.background.match(/[\d.]+/g).map(Number);
      expect(luminance([r, g, b]), seen.background).toBeLessThanOrEqual(NIGHT);
    } finally {
      await server?.close();
    }
  });
}
