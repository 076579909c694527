// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculate button through the page: each way of pressing it, each field read where it
// should be, and the worked examples and impossible geometry through the core.

import { expect, test } from '@playwright/test';
import {
  ACROSS_MIDNIGHT, BEFORE_ANY_CLICK, RESULTS_OF_DEFAULTS, calculate, expectResults, field, openWindow, overflowText, timeField,
} from './support.js';

// The WebAssembly is the page's one calculator (first-frame.test.js: a page without it computes
// nothing).
test('the page computes with the WebAssembly core', async ({ page }) => {
  await openWindow(page);
  await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
});

const PRESSES = [
  { how: 'mouse', press: (page) => calculate(page).click() },
  { how: 'Enter on the focused button', press: async (page) => { await calculate(page).focus(); await page.keyboard.press('Enter'); } },
  { how: 'Space on the focused button', press: async (page) => { await calculate(page).focus(); await page.keyboard.press('Space'); } },
  { how: 'a tap', press: (page) => calculate(page).tap() },
];

test.describe('the defaults give 9 44 16 10 11 15 -36 126', () => {
  test.use({ hasTouch: true });
  for (const { how, press } of PRESSES) {
    // Twice: a click keeps nothing for the next one.
    test(how, async ({ page }) => {
      await openWindow(page);
      await expectResults(page, BEFORE_ANY_CLICK);
      for (let click = 0; click < 2; click += 1) {
        await press(page);
        await expectResults(page, RESULTS_OF_DEFAULTS);
      }
    });
  }
});

// A page that submitted a form on Enter would open again with the defaults: the typed 31 stays.
test('Enter in a field is the field\'s: only the focused button clicks', async ({ page }) => {
  await openWindow(page);
  await field(page, 'Edit1').fill('31');
  await field(page, 'Edit1').press('Enter');
  await timeField(page, 1).press('Enter');
  await expect(field(page, 'Edit1')).toHaveValue('31');
  await expectResults(page, BEFORE_ANY_CLICK);
});

// One field changed at a time, between two clicks: every result that depends on the field
// changes, every other keeps the defaults' text. So each field is read where it should be,
// and each label is written from its own value. The times are 16:39 and 16:41 by default.
const ONE_FIELD_CHANGED = [
  { change: 'Edit1', to: '31', results: ['10', '37', '32', '14', '11', '15', '-36', '126'] },
  { change: 'Edit2', to: '110', results: ['13', '1', '27', '40', '11', '15', '-36', '126'] },
  { change: 'Edit3', to: '27', results: ['10', '38', '33', '14', '11', '15', '-36', '126'] },
  { change: 'Edit4', to: '90', results: ['13', '2', '25', '34', '11', '15', '-36', '126'] },
  { change: 'Edit5', to: '50', results: ['10', '39', '20', '11', '11', '15', '-31', '131'] },
  { change: 'Edit6', to: '14', results: ['10', '44', '12', '10', '12', '16', '-37', '127'] },
  { change: 'Edit7', to: '30', results: ['9', '44', '16', '10', '10', '16', '-32', '122'] },
  // The passing distance and bearing do not depend on the time.
  { change: 'TimeEdit1', to: '16:38', results: ['9', '44', '7', '9', '11', '15', '-36', '126'] },
  { change: 'TimeEdit2', to: '16:45', results: ['9', '44', '29', '11', '11', '15', '-36', '126'] },
];

for (const { change, to, results } of ONE_FIELD_CHANGED) {
  test(`the click reads ${change}: ${to}`, async ({ page }) => {
    await openWindow(page);
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    const input = change.startsWith('TimeEdit') ? timeField(page, change.at(-1)) : field(page, change);
    await input.fill(to);
    await calculate(page).click();
    await expectResults(page, results);
  });
}

// Whole examples, each field typed as a user types it; the times set in the fields.
const EXAMPLES = [
  {
    what: 'the second worked example',
    fields: { Edit1: '10', Edit2: '100', Edit3: '11', Edit4: '88', Edit5: '0', Edit6: '12', Edit7: '20' },
    times: ['16:39', '16:42'],
    results: ['12', '3', '24', '27', '10', '14', '-80', '80'],
  },
  {
    what: 'a negative passing distance swaps the changes',
    fields: { Edit7: '-20' },
    results: ['9', '44', '16', '10', '15', '11', '-54', '144'],
  },
  {
    what: 'a passing distance of ten times the own speed keeps the own course',
    fields: { Edit7: '130' },
    results: ['9', '44', '16', '10', '0', '26', '45', '45'],
  },
  {
    what: 'both observations at one point',
    fields: { Edit3: '30', Edit4: '100' },
    results: [overflowText(','), overflowText(','), overflowText(','), overflowText(','), '11', '15', '-36', '126'],
  },
  {
    what: 'both times equal',
    times: ['16:39', '16:39'],
    results: ['9', '44', overflowText(','), overflowText(','), '11', '15', '-36', '126'],
  },
  {
    what: 'own speed 0',
    fields: { Edit6: '0' },
    results: ['0', '44', '89', '12', '-2', '2', overflowText(','), overflowText(',')],
  },
  {
    what: 'a passing distance beyond reach',
    fields: { Edit7: '200' },
    results: ['9', '44', '16', '10', '-7', '33', overflowText(','), overflowText(',')],
  },
  { what: 'times on both sides of midnight are not joined', ...ACROSS_MIDNIGHT },
];

for (const { what, fields = {}, times, results } of EXAMPLES) {
  test(`a click on ${what}`, async ({ page }) => {
    await openWindow(page);
    for (const [name, text] of Object.entries(fields)) await field(page, name).fill(text);
    if (times) {
      await timeField(page, 1).fill(times[0]);
      await timeField(page, 2).fill(times[1]);
    }
    await calculate(page).click();
    await expectResults(page, results);
  });
}
