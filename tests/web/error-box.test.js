// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field that is not a number: the click stops where the field is read, the error box names
// the field's text, the labels written before keep their new texts, and the window goes on.

import { expect, test } from '@playwright/test';
import {
  BEFORE_ANY_CLICK, FIELDS, FIRST_FOUR_WRITTEN, RESULTS_OF_DEFAULTS, calculate, defaultText, errorBox, expectResults,
  field, openWindow,
} from './support.js';

// Edit1 to Edit6 are read before any label is written, Edit7 after the first four.
const BAD_FIELDS = [
  { name: 'Edit1', typed: '<b>30</b>', results: BEFORE_ANY_CLICK },  // markup is shown as typed
  { name: 'Edit2', typed: '', results: BEFORE_ANY_CLICK },
  { name: 'Edit3', typed: '28°', results: BEFORE_ANY_CLICK },
  { name: 'Edit4', typed: '9 8', results: BEFORE_ANY_CLICK },
  { name: 'Edit5', typed: 'NE', results: BEFORE_ANY_CLICK },
  { name: 'Edit6', typed: '13 kn', results: BEFORE_ANY_CLICK },
  { name: 'Edit7', typed: 'двадцать', results: FIRST_FOUR_WRITTEN },
];

for (const { name, typed, results } of BAD_FIELDS) {
  test(`${name} not a number: ${JSON.stringify(typed)}`, async ({ page }) => {
    await openWindow(page);
    await field(page, name).fill(typed);
    await calculate(page).click();

    const box = errorBox(page);
    await expect(box).toBeVisible();
    await expect(box.getByRole('heading')).toHaveText('Error');
    await expect(box.locator('svg')).toBeVisible();
    await expect(box.locator('#error-message')).toHaveText(`'${typed}' is not a valid floating point value.`);
    await expect(box.getByRole('button')).toHaveText(['OK']);
    await expect(box.getByRole('button', { name: 'OK' })).toBeFocused();
    expect(await box.evaluate((dialog) => dialog.matches(':modal'))).toBe(true);
    await expectResults(page, results);

    await box.getByRole('button', { name: 'OK' }).click();
    await expect(box).toBeHidden();
    await expect(field(page, name)).toHaveValue(typed);
  });
}

// Every field bad: each click names the first bad field read, so mending them one by one in
// the order they are read walks the box through Edit1 to Edit7.
test('the first field read that is not a number is the one named', async ({ page }) => {
  await openWindow(page);
  const names = Object.keys(FIELDS);
  for (const name of names) await field(page, name).fill(`x${name}`);
  for (const name of names) {
    await calculate(page).click();
    await expect(errorBox(page)).toContainText(`'x${name}' is not a valid floating point value.`);
    await page.keyboard.press('Enter');
    await expect(errorBox(page)).toBeHidden();
    await field(page, name).fill(defaultText(name));
  }
  await expectResults(page, FIRST_FOUR_WRITTEN);
  await calculate(page).click();
  await expect(errorBox(page)).toBeHidden();
  await expectResults(page, RESULTS_OF_DEFAULTS);
});

// After a full click, a changed own speed and a bad Edit7: the four labels written before Edit7
// take the new speed's texts, the other four keep the last click's.
test('labels written before the bad field keep their new texts, the others their old ones', async ({ page }) => {
  await openWindow(page);
  await calculate(page).click();
  await expectResults(page, RESULTS_OF_DEFAULTS);
  await field(page, 'Edit6').fill('14');
  await field(page, 'Edit7').fill('');
  await calculate(page).click();
  await expect(errorBox(page)).toBeVisible();
  await expectResults(page, ['10', '44', '12', '10', '11', '15', '-36', '126']);
});

const CLOSES = [
  { how: 'Enter', close: (page) => page.keyboard.press('Enter') },
  { how: 'Space', close: (page) => page.keyboard.press('Space') },
  { how: 'Escape', close: (page) => page.keyboard.press('Escape') },
  { how: 'a click on OK', close: (page) => errorBox(page).getByRole('button', { name: 'OK' }).click() },
];

for (const { how, close } of CLOSES) {
  test(`the box closes by ${how} and the window goes on`, async ({ page }) => {
    await openWindow(page);
    await field(page, 'Edit7').fill('');
    await calculate(page).click();
    await expect(errorBox(page)).toContainText("'' is not a valid floating point value.");
    await close(page);
    await expect(errorBox(page)).toBeHidden();
    await expect(calculate(page)).toBeFocused();
    await field(page, 'Edit7').fill('20');
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
  });
}

// A long text is in the box whole, and the box stays on the screen.
test('a long field text is shown whole inside the screen', async ({ page }) => {
  await openWindow(page);
  const typed = `${'7'.repeat(1000)}x`;
  await field(page, 'Edit7').fill(typed);
  await calculate(page).click();
  await expect(errorBox(page).locator('#error-message')).toHaveText(`'${typed}' is not a valid floating point value.`);
  const box = await errorBox(page).boundingBox();
  expect(box.x).toBeGreaterThanOrEqual(0);
  expect(box.y).toBeGreaterThanOrEqual(0);
  expect(box.x + box.width).toBeLessThanOrEqual(339);
  expect(box.y + box.height).toBeLessThanOrEqual(480);
  await expect(errorBox(page).getByRole('button', { name: 'OK' })).toBeInViewport();
});

// The full stop goes after a last character whose code is above that of ".".
const FULL_STOP = [
  ["'' is not a valid floating point value", "'' is not a valid floating point value."],
  ['Done.', 'Done.'],
  ["'x'", "'x'"],  // the quote is below "."
  ['a-', 'a-'],  // just below
  ['a/', 'a/.'],  // just above
  ['Why?', 'Why?.'],
  ['Stop!', 'Stop!'],
  ['Ошибка', 'Ошибка.'],
  ['', ''],
];

test('the box adds a full stop by the code of the last character', async ({ page }) => {
  await openWindow(page);
  const shown = await page.evaluate(async (messages) => {
    const { withFullStop } = await import('./error-box.js');
    return messages.map(withFullStop);
  }, FULL_STOP.map(([message]) => message));
  for (const [i, [message, expected]] of FULL_STOP.entries()) expect.soft(shown[i], message).toBe(expected);
});
