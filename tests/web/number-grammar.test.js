// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a field accepts as a number, in the browser's language: typed into Edit7, the passing
// distance x, whose tenth the click adds to and takes from the own speed 13, so that Label20
// and Label21 show round(13 - x/10) and round(13 + x/10); a text that is not a number opens the
// error box naming it. The separator is the language's: "," in ru-RU, "." in en-US.

import { expect, test } from '@playwright/test';
import { calculate, errorBox, field, openWindow, overflowText, result } from './support.js';

const REJECTED = 'rejected';
const OVERFLOW = 'overflow';  // beyond the double range: an infinity, shown as the overflow text

// text, then what it gives in ru-RU and in en-US: Label20 and Label21, or REJECTED.
const ROWS = [
  ['20', ['11', '15'], ['11', '15']],
  ['  -30  ', ['16', '10'], ['16', '10']],  // spaces around, a sign
  ['+30', ['10', '16'], ['10', '16']],
  ['00020', ['11', '15'], ['11', '15']],
  ['12,5', ['12', '14'], REJECTED],  // 1.25 each way of 13
  ['12.5', REJECTED, ['12', '14']],
  ['20,', ['11', '15'], REJECTED],
  [',5e1', ['12', '14'], REJECTED],  // 5: 12.5 and 13.5, halves to even
  ['-.5e1', REJECTED, ['14', '12']],
  [',', ['13', '13'], REJECTED],  // a lone separator reads as 0
  ['.', REJECTED, ['13', '13']],
  ['2E1', ['11', '15'], ['11', '15']],
  ['200e-1', ['11', '15'], ['11', '15']],
  ['2e+01', ['11', '15'], ['11', '15']],
  ['1e-4999', ['13', '13'], ['13', '13']],  // below the smallest value: 0
  ['1e400', OVERFLOW, OVERFLOW],  // beyond the double range, within the 80-bit one
  ['-1e4000', OVERFLOW, OVERFLOW],
  ['1e499', OVERFLOW, OVERFLOW],  // the exponent's digits are read up to 500
  ['1e4999', REJECTED, REJECTED],  // beyond the 80-bit range
  ['1e5000', REJECTED, REJECTED],  // a digit after the exponent reached 500
  ['1e-00005000', REJECTED, REJECTED],
  ['', REJECTED, REJECTED],
  ['   ', REJECTED, REJECTED],
  ['+', REJECTED, REJECTED],
  ['-', REJECTED, REJECTED],
  ['--20', REJECTED, REJECTED],
  ['1 000', REJECTED, REJECTED],  // no grouping
  ['1,2,3', REJECTED, REJECTED],
  ['1.2.3', REJECTED, REJECTED],
  ['e5', REJECTED, REJECTED],
  ['1e', REJECTED, REJECTED],
  ['1e+', REJECTED, REJECTED],
  ['1e5.0', REJECTED, REJECTED],
  ['INF', REJECTED, REJECTED],
  ['NAN', REJECTED, REJECTED],
  ['Infinity', REJECTED, REJECTED],
  ['0x14', REJECTED, REJECTED],
  ['\t20', REJECTED, REJECTED],  // only spaces around
  ['20\u00a0', REJECTED, REJECTED],
  ['２０', REJECTED, REJECTED],  // only the digits 0 to 9
  ['٢٠', REJECTED, REJECTED],
  ['20 kn', REJECTED, REJECTED],
];

// One page for the table: the next row is typed once the error box of the last is closed.
test('the number grammar in the browser\'s language', async ({ page, locale }) => {
  const [column, separator] = { 'ru-RU': [1, ','], 'en-US': [2, '.'] }[locale];
  await openWindow(page);
  for (const row of ROWS) {
    const [text, expected] = [row[0], row[column]];
    await test.step(`${JSON.stringify(text)}: ${expected}`, async () => {
      await field(page, 'Edit7').fill(text);
      await calculate(page).click();
      if (expected === REJECTED) {
        await expect.soft(errorBox(page), text).toContainText(`'${text}' is not a valid floating point value.`);
        await page.keyboard.press('Escape');
        await expect(errorBox(page)).toBeHidden();
        return;
      }
      await expect.soft(errorBox(page), text).toBeHidden();
      const [label20, label21] = expected === OVERFLOW ? [overflowText(separator), overflowText(separator)] : expected;
      await expect.soft(result(page, 'Изменить скорость, первый вариант'), text).toHaveText(label20);
      await expect.soft(result(page, 'Изменить скорость, второй вариант'), text).toHaveText(label21);
    });
  }
});

// Long numbers, which the core reads through MPFR from the 12,000 significant digits that
// decide their rounding: that reading needs about 100 KiB of the WebAssembly stack, and a core
// linked with too small a stack gives wrong results or stops. Each text is written with the
// language's separator.
const LONG_ROWS = [
  ['a little above 20, 20,003 digits', (separator) => `20${separator}${'0'.repeat(20000)}1`, ['11', '15']],
  ['-30 and 100,000 zeros', (separator) => `-30${separator}${'0'.repeat(100000)}`, ['16', '10']],
];

test('long numbers in the browser\'s language', async ({ page, locale }) => {
  const separator = { 'ru-RU': ',', 'en-US': '.' }[locale];
  await openWindow(page);
  for (const [what, text, [label20, label21]] of LONG_ROWS) {
    await test.step(what, async () => {
      await field(page, 'Edit7').fill(text(separator));
      await calculate(page).click();
      await expect.soft(errorBox(page), what).toBeHidden();
      await expect.soft(result(page, 'Изменить скорость, первый вариант'), what).toHaveText(label20);
      await expect.soft(result(page, 'Изменить скорость, второй вариант'), what).toHaveText(label21);
    });
  }
});

// A click pressed before the core has come, on numbers typed meanwhile, reads them with the
// language's separator as any later click does: "12,5" and "12.5" give the same as in the table.
test('a click before the core has come reads the language\'s separator', async ({ page, locale }) => {
  const [own, other] = { 'ru-RU': ['12,5', '12.5'], 'en-US': ['12.5', '12,5'] }[locale];
  for (const [text, expected] of [[other, REJECTED], [own, ['12', '14']]]) {
    await test.step(`${JSON.stringify(text)}: ${expected}`, async () => {
      let release;
      const released = new Promise((resolve) => { release = resolve; });
      await page.route('**/passplot-core.wasm', async (route) => {
        await released;
        await route.continue();
      });
      await page.goto('index.html');
      await field(page, 'Edit7').fill(text);
      await calculate(page).click();
      await expect(page.locator('html')).not.toHaveAttribute('data-core');
      release();
      if (expected === REJECTED) {
        await expect(errorBox(page)).toContainText(`'${text}' is not a valid floating point value.`);
      } else {
        await expect(result(page, 'Изменить скорость, первый вариант')).toHaveText(expected[0]);
        await expect(result(page, 'Изменить скорость, второй вариант')).toHaveText(expected[1]);
        await expect(errorBox(page)).toBeHidden();
      }
      await page.unroute('**/passplot-core.wasm');
    });
  }
});
