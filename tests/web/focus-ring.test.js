// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// At dusk and at night the focus ring is the palette's (--focus) and lies inside the focused
// control: the controls stand edge to edge, and a ring outside one would be drawn over its
// neighbours and cut where the window ends. Read from the screen's pixels.

import { expect, test } from '@playwright/test';
import { pixelsOf, rgb } from './light.js';
import { openWindow } from './support.js';

// The controls the focus comes to by Tab from the window as it opens, one kind each.
const CONTROLS = ['TimeEdit1', 'Edit1', 'Button1'];
// How far around the control's box a ring drawn outside it is looked for, in pixels.
const AROUND = 6;

for (const palette of ['dusk', 'night']) {
  for (const name of CONTROLS) {
    test(`${palette}: the focus ring of ${name} inside its box`, async ({ page, browser }) => {
      await openWindow(page, undefined, `index.html?palette=${palette}`);
      for (let i = 0; i < 30; i += 1) {
        await page.keyboard.press('Tab');
        if (await page.evaluate((id) => document.activeElement?.id === id, name)) break;
      }
      await expect(page.locator(`#${name}`)).toBeFocused();
      await page.mouse.move(0, 0);
      const ring = rgb(await page.evaluate(() => getComputedStyle(document.activeElement).outlineColor));
      const box = await page.locator(`#${name}`).boundingBox();
      const clip = {
        x: Math.max(0, Math.floor(box.x) - AROUND),
        y: Math.max(0, Math.floor(box.y) - AROUND),
      };
      clip.width = Math.ceil(box.x + box.width) + AROUND - clip.x;
      clip.height = Math.ceil(box.y + box.height) + AROUND - clip.y;
      const { width, data } = await pixelsOf(browser, await page.screenshot({ clip }));
      let inside = 0;
      const outside = [];
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] !== ring[0] || data[i + 1] !== ring[1] || data[i + 2] !== ring[2]) continue;
        const x = clip.x + ((i / 4) % width) + 0.5;
        const y = clip.y + Math.floor(i / 4 / width) + 0.5;
        const within = x > box.x && x < box.x + box.width && y > box.y && y < box.y + box.height;
        if (within) inside += 1;
        else outside.push(`${x - 0.5},${y - 0.5}`);
      }
      expect(inside, 'pixels of the ring inside the box').toBeGreaterThan(2 * (box.width + box.height));
      expect(outside.slice(0, 5), `${outside.length} pixels of the ring outside the box`).toEqual([]);
    });
  }
}
