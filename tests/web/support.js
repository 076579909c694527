// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the window opened at a known time, its fields and results found
// as a user finds them, and the texts the window shows before and after a click on its defaults.

import { readFileSync } from 'node:fs';
import { expect } from '@playwright/test';

export const layout = JSON.parse(readFileSync(new URL('../../web/layout.json', import.meta.url)));
export const control = (name) => layout.controls.find((c) => c.name === name);
// The text a field opens with: defaultText('Edit1') == '30'.
export const defaultText = (name) => control(name).text;

// The fields by the caption that names them, Edit1 to Edit7.
export const FIELDS = {
  Edit1: 'Пеленг1',
  Edit2: 'Дистанция1',
  Edit3: 'Пеленг2',
  Edit4: 'Дистанция2',
  Edit5: 'Курс мой',
  Edit6: 'Скорость',
  Edit7: 'Дистанция расхождения',
};

// The results in the order the click writes them (Label12, Label14, Label8, Label10, Label20,
// Label21, Label17, Label18), by the name a screen reader reads before the number.
export const RESULTS = [
  'Дистанция расхождения',
  'По пеленгу',
  'Курс цели',
  'Скорость цели',
  'Изменить скорость, первый вариант',
  'Изменить скорость, второй вариант',
  'Изменить курс, первый вариант',
  'Изменить курс, второй вариант',
];
export const BEFORE_ANY_CLICK = ['Label12', 'Label14', 'Label8', 'Label10', 'Label20', 'Label21', 'Label17', 'Label18'];
export const RESULTS_OF_DEFAULTS = ['9', '44', '16', '10', '11', '15', '-36', '126'];
// After a click that fails at Edit7: the first four written, the others as they were.
export const FIRST_FOUR_WRITTEN = [...RESULTS_OF_DEFAULTS.slice(0, 4), ...BEFORE_ANY_CLICK.slice(4)];

// The text of a result at any scale: most negative 64-bit integer, in the exponent form.
export const overflowText = (separator) => `-9${separator}22337203685478E18`;

// Opens the page (at address, index.html by default) with the clock at time (local time, the
// tests' time zone being UTC); by default 16:39, so that the observation times are 16:39 and
// 16:41 as in the desktop's tests.
export async function openWindow(page, time = '2026-03-01T16:39:20Z', address = 'index.html') {
  await page.clock.setFixedTime(new Date(time));
  await page.goto(address);
  await expect(calculate(page)).toBeVisible();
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
