// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests in Playwright share: the window opened at a known time, its fields and
// results found as a user finds them, and the window's texts (window-texts.js).

import { expect } from '@playwright/test';
import { FIELDS, RESULTS } from './window-texts.js';

export * from './window-texts.js';

// Opens the page (at address, index.html by default) with the clock at time (local time, the
// tests' time zone being UTC); by default 16:39, so that the observation times are 16:39 and
// 16:41 as in the desktop's tests. Resolves once the page's script has taken the window over and
// its core is ready (the window is drawn from the HTML before: first-frame.test.js).
export async function openWindow(page, time = '2026-03-01T16:39:20Z', address = 'index.html') {
  await page.clock.setFixedTime(new Date(time));
  await page.goto(address);
  await expect(calculate(page)).toBeVisible();
  // Longer than an expectation's usual 5 s: a busy machine compiles the core slowly.
  await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly', { timeout: 15_000 });
}

export const calculate = (page) => page.getByRole('button', { name: 'Расчёт' });
export const field = (page, name) => page.getByRole('textbox', { name: FIELDS[name], exact: true });
export const timeField = (page, n) => page.locator(`input[type=time][aria-label="Время${n}"]`);
export const errorBox = (page) => page.getByRole('alertdialog', { name: 'Error' });

// A result, found by its name as a screen reader reads it: the caption, then the number.
export const result = (page, name) =>
  page.getByRole('status', { name: new RegExp(`^${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} `) });

// The eight results, in write order, show texts; each is read as its name and its text.
export async function expectResults(page, texts) {
  for (const [i, name] of RESULTS.entries()) {
    await expect(result(page, name), name).toHaveText(texts[i]);
    await expect(result(page, name), name).toHaveAccessibleName(`${name} ${texts[i]}`);
  }
}
