// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the page formats in, from the languages the browser lists: the first that Intl
// takes, else the page's own. (Each engine opens the page in "C" too: engines/checks.js.)

import { expect, test } from '@playwright/test';
import { openWindow } from './support.js';

const LISTS = [
  [['ru-RU', 'en-US'], 'ru-RU'],
  [['en-US'], 'en-US'],
  [['C', 'en-US'], 'en-US'],  // WebKitGTK under LANG=C.UTF-8 names "C" first
  [['C'], 'ru-RU'],
  [['C', 'en_US', 'de-DE'], 'de-DE'],  // the C library's spelling is no tag
  [['en_US'], 'ru-RU'],
  [[''], 'ru-RU'],
  [[], 'ru-RU'],
  [['EN-us'], 'en-US'],  // canonical
];

test('the first language Intl takes, else ru-RU', async ({ page }) => {
  await openWindow(page);
  const chosen = await page.evaluate(async (lists) => {
    const { usableLanguage } = await import('./language.js');
    return lists.map(usableLanguage);
  }, LISTS.map(([list]) => list));
  for (const [i, [list, expected]] of LISTS.entries()) expect.soft(chosen[i], JSON.stringify(list)).toBe(expected);
});
