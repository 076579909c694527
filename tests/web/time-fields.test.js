// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observation times: the first at the minute the page opens, the second two minutes on,
// past midnight too; each part of a time steps within its own range; a field always holds a
// time.

import { expect, test } from '@playwright/test';
import { RESULTS_OF_DEFAULTS, calculate, expectResults, openWindow, timeField } from './support.js';

// The clock as the page opens (UTC, the tests' time zone), and the two fields then.
const START_UP = [
  ['2026-03-01T16:39:20Z', '16:39', '16:41'],
  ['2026-03-01T09:05:59.999Z', '09:05', '09:07'],  // seconds dropped, not rounded
  ['2026-03-01T00:00:00Z', '00:00', '00:02'],
  ['2026-03-01T23:57:59Z', '23:57', '23:59'],
  ['2026-03-01T23:58:00Z', '23:58', '00:00'],  // past midnight
  ['2026-03-01T23:59:30Z', '23:59', '00:01'],
];

for (const [clock, first, second] of START_UP) {
  test(`opened at ${clock.slice(11, -1)}: ${first} and ${second}`, async ({ page }) => {
    await openWindow(page, clock);
    await expect(timeField(page, 1)).toHaveValue(first);
    await expect(timeField(page, 2)).toHaveValue(second);
  });
}

// Up from the last value of a part gives its first, and the other part stays: the minute from
// 59 to 0, the hour from 23 to 0 (11 PM to 12 AM in a 12-hour format).
test('the hour and the minute each wrap without carrying into the other', async ({ page }) => {
  await openWindow(page);
  const time = timeField(page, 1);
  await time.fill('16:59');
  await time.focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowUp');
  await expect(time).toHaveValue('16:00');
  await page.keyboard.press('ArrowDown');
  await expect(time).toHaveValue('16:59');

  await time.fill('23:30');
  await time.blur();
  await time.focus();
  await page.keyboard.press('ArrowUp');
  await expect(time).toHaveValue('00:30');
});

// A part deleted leaves the field without a time while it has the focus; leaving it shows the
// last time again, and the click reads that.
test('a field emptied by the user holds its last time', async ({ page }) => {
  await openWindow(page);
  const time = timeField(page, 2);
  await time.focus();
  await page.keyboard.press('Backspace');
  await expect(time).toHaveValue('');
  await calculate(page).click();
  await expect(time).toHaveValue('16:41');
  await expectResults(page, RESULTS_OF_DEFAULTS);
});
