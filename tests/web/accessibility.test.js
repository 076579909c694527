// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader gets it: each field named by its caption, each result by its
// caption and number, and after a click each result that changed said once.

import { expect, test } from '@playwright/test';
import { calculate, errorBox, field, openWindow } from './support.js';

// What a click says: the changed results, in the order the click writes them.
const announcer = (page) => page.locator('#announcer');
const said = (page) => announcer(page).locator('div');

test('the accessibility tree has every caption, field and result', async ({ page }) => {
  await openWindow(page);
  await calculate(page).click();
  await expect(page.locator('#Form1')).toMatchAriaSnapshot(`
    - textbox "Время1": "16:39"
    - text: Пеленг1
    - textbox "Пеленг1": "30"
    - text: Дистанция1
    - textbox "Дистанция1": "100"
    - textbox "Время2": "16:41"
    - text: Пеленг2
    - textbox "Пеленг2": "28"
    - text: Дистанция2
    - textbox "Дистанция2": "98"
    - text: Курс мой
    - textbox "Курс мой": "45"
    - text: Скорость
    - textbox "Скорость": "13"
    - text: Дистанция расхождения
    - textbox "Дистанция расхождения": "20"
    - button "Расчёт"
    - text: Изменить курс
    - status "Изменить курс, первый вариант -36": "-36"
    - status "Изменить курс, второй вариант 126": "126"
    - text: Изменить скорость
    - status "Изменить скорость, первый вариант 11": "11"
    - status "Изменить скорость, второй вариант 15": "15"
    - text: Дистанция расхождения
    - status "Дистанция расхождения 9": "9"
    - text: По пеленгу
    - status "По пеленгу 44": "44"
    - text: Курс цели
    - status "Курс цели 16": "16"
    - text: Скорость цели
    - status "Скорость цели 10": "10"
  `);
});

// Only the one region speaks: a result of its own would be read by its number alone.
test('the results are not live regions of their own', async ({ page }) => {
  await openWindow(page);
  for (const output of await page.locator('output').all()) await expect(output).toHaveAttribute('aria-live', 'off');
  await expect(announcer(page)).toHaveAttribute('role', 'status');
  await expect(announcer(page)).toBeEmpty();
});

test('a click says each result that changed, once', async ({ page }) => {
  await openWindow(page);
  await calculate(page).click();
  await expect(said(page)).toHaveText([
    'Дистанция расхождения 9',
    'По пеленгу 44',
    'Курс цели 16',
    'Скорость цели 10',
    'Изменить скорость, первый вариант 11',
    'Изменить скорость, второй вариант 15',
    'Изменить курс, первый вариант -36',
    'Изменить курс, второй вариант 126',
  ]);

  // The same fields again: nothing changed, nothing said.
  await calculate(page).click();
  await expect(said(page)).toHaveCount(0);

  // A new passing distance changes the four results that depend on it.
  await field(page, 'Edit7').fill('30');
  await calculate(page).click();
  await expect(said(page)).toHaveText([
    'Изменить скорость, первый вариант 10',
    'Изменить скорость, второй вариант 16',
    'Изменить курс, первый вариант -32',
    'Изменить курс, второй вариант 122',
  ]);
});

// A click that stops at Edit7 says what it wrote before, and the box says the rest.
test('a click that fails says the results written before the bad field', async ({ page }) => {
  await openWindow(page);
  await calculate(page).click();
  await field(page, 'Edit6').fill('14');
  await field(page, 'Edit7').fill('');
  await calculate(page).click();
  await expect(errorBox(page)).toBeVisible();
  await expect(errorBox(page)).toHaveAccessibleDescription("'' is not a valid floating point value.");
  await expect(said(page)).toHaveText(['Дистанция расхождения 10', 'Курс цели 12']);
});
