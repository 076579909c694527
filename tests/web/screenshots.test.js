// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the page as a person sees it, into build-web/screenshots/ (the build's, not the
// source's: docs/ holds the ones chosen for the README), one set per language: the
// window at its own size and on a phone after a click on the defaults, with the longest results,
// and with the error box. They are looked at, not compared.

import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';
import { calculate, errorBox, field, openWindow } from './support.js';

const folder = fileURLToPath(new URL('../../build-web/screenshots/', import.meta.url));
const save = (page, name, testInfo) => page.screenshot({ path: `${folder}${name}-${testInfo.project.name}.png` });

const SHOTS = [
  { name: 'window-339x480', viewport: { width: 339, height: 480 } },
  { name: 'phone-360x740', viewport: { width: 360, height: 740 } },
];

for (const { name, viewport } of SHOTS) {
  test.describe(name, () => {
    test.use({ viewport });

    test('after a click on the defaults', async ({ page }, testInfo) => {
      await openWindow(page);
      await calculate(page).click();
      await expect(page.locator('#Label10')).toHaveText('10');
      await save(page, name, testInfo);
    });

    // Both observations at one point and an infinite passing distance: eight overflow texts.
    test('with the longest results', async ({ page }, testInfo) => {
      await openWindow(page);
      await field(page, 'Edit3').fill('30');
      await field(page, 'Edit4').fill('100');
      await field(page, 'Edit7').fill('1e400');
      await calculate(page).click();
      await expect(page.locator('#Label18')).toHaveText(/E18$/);
      await save(page, `${name}-longest`, testInfo);
    });

    test('with the error box', async ({ page }, testInfo) => {
      await openWindow(page);
      await field(page, 'Edit7').fill('двадцать');
      await calculate(page).click();
      await expect(errorBox(page)).toBeVisible();
      await save(page, `${name}-error`, testInfo);
    });
  });
}
