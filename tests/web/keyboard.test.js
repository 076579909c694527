// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: nothing focused as the window opens; Tab and Shift+Tab go round the window's
// order, out of a time field in one step.

import { expect, test } from '@playwright/test';
import { calculate, field, openWindow, timeField } from './support.js';

const TAB_ORDER = [
  (page) => field(page, 'Edit3'),
  (page) => field(page, 'Edit4'),
  (page) => timeField(page, 2),
  (page) => field(page, 'Edit1'),
  (page) => field(page, 'Edit2'),
  (page) => timeField(page, 1),
  (page) => field(page, 'Edit5'),
  (page) => field(page, 'Edit6'),
  (page) => calculate(page),
  (page) => field(page, 'Edit7'),
];

test('nothing has the focus when the window opens', async ({ page }) => {
  await openWindow(page);
  expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
});

test('Tab goes round Edit3 Edit4 TimeEdit2 Edit1 Edit2 TimeEdit1 Edit5 Edit6 Button1 Edit7', async ({ page }) => {
  await openWindow(page);
  for (const control of [...TAB_ORDER, TAB_ORDER[0]]) {
    await page.keyboard.press('Tab');
    await expect(control(page)).toBeFocused();
  }
  for (const control of [...TAB_ORDER].reverse()) {
    await page.keyboard.press('Shift+Tab');
    await expect(control(page)).toBeFocused();
  }
});

test('Shift+Tab with nothing focused goes to the last, Edit7', async ({ page }) => {
  await openWindow(page);
  await page.keyboard.press('Shift+Tab');
  await expect(field(page, 'Edit7')).toBeFocused();
});

// A click on a field puts the focus there; Tab goes on from it.
test('Tab goes on from a field focused by a click', async ({ page }) => {
  await openWindow(page);
  await timeField(page, 1).click();
  await page.keyboard.press('Tab');
  await expect(field(page, 'Edit5')).toBeFocused();
});
