// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which keys give the palette switch the focus: Shift+F10 and the menu key, from wherever the
// focus is; F10 alone, or with Ctrl or Alt, neither moves the focus nor is taken from the
// browser (which may have its own use for it): the page leaves the key as it came.

import { expect, test } from '@playwright/test';
import { openWindow } from './support.js';

test.describe.configure({ mode: 'parallel' });

const KEYS = [
  { key: 'F10', opens: false },
  { key: 'Control+F10', opens: false },
  { key: 'Alt+F10', opens: false },
  { key: 'Shift+F10', opens: true },
  { key: 'ContextMenu', opens: true },
];
// Where the focus is when the key comes: nowhere, a field, a time field, the button.
const FROM = ['', 'Edit1', 'TimeEdit1', 'Button1'];

const focused = (page) => page.evaluate(() => document.activeElement.id);

for (const { key, opens } of KEYS) {
  test(`${key} ${opens ? 'gives the switch the focus' : 'is left to the browser'}, from each kind of control`, async ({ page }) => {
    await openWindow(page);
    // Whether the page took the key: seen after every listener of the page has run.
    await page.evaluate(() => {
      window.keysTaken = [];
      window.addEventListener('keydown', (event) => {
        if (!['Shift', 'Control', 'Alt'].includes(event.key)) window.keysTaken.push(event.defaultPrevented);
      });
    });
    for (const from of FROM) {
      await page.evaluate((id) => {
        if (id) document.getElementById(id).focus();
        else document.activeElement.blur();
      }, from);
      await page.evaluate(() => { window.keysTaken = []; });
      await page.keyboard.press(key);
      const inSwitch = await page.evaluate(() => Boolean(document.activeElement.closest('.palette-switch')));
      expect(inSwitch, `from "${from}"`).toBe(opens);
      expect(await page.evaluate(() => window.keysTaken), `from "${from}"`).toEqual([opens]);
      if (opens) {
        await page.keyboard.press('Escape');
      }
      expect(await focused(page), `from "${from}"`).toBe(from);
    }
  });
}
