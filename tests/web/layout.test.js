// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it is drawn: every control at its place of the layout table, at the window's
// own size and scaled to a phone's width; the empty band between the rows; the texts and kinds
// of the controls; and every text whole, nothing outside the screen, even with the longest
// results.

import { expect, test } from '@playwright/test';
import { calculate, field, layout, openWindow } from './support.js';

// Each control's box inside its parent, in the window's own pixels.
async function placements(page) {
  return page.evaluate((names) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    const scale = form.width / 339;
    return names.map((name) => {
      const element = document.getElementById(name);
      const box = element.getBoundingClientRect();
      const parent = element.parentElement.getBoundingClientRect();
      return {
        name,
        parent: element.parentElement.id,
        x: (box.x - parent.x) / scale,
        y: (box.y - parent.y) / scale,
        width: box.width / scale,
        height: box.height / scale,
      };
    });
  }, layout.controls.map((control) => control.name));
}

// The window's width on the screen at each viewport: its own, or the viewport's where that is
// wider and the viewport is tall enough for the scaled window; else as tall as the viewport.
const VIEWPORTS = [
  { width: 339, height: 480, formWidth: 339 },
  { width: 360, height: 740, formWidth: 360 },
  { width: 412, height: 915, formWidth: 412 },
  { width: 1280, height: 800, formWidth: 339 * (800 / 480) },
];

for (const viewport of VIEWPORTS) {
  test.describe(`at ${viewport.width} x ${viewport.height}`, () => {
    test.use({ viewport: { width: viewport.width, height: viewport.height } });

    test('every control at its place in the table', async ({ page }) => {
      await openWindow(page);
      const form = await page.locator('#Form1').boundingBox();
      expect(form.width).toBeCloseTo(viewport.formWidth, 1);
      expect(form.height).toBeCloseTo(viewport.formWidth * (480 / 339), 1);
      expect(form.x).toBeCloseTo((viewport.width - viewport.formWidth) / 2, 1);
      for (const placed of await placements(page)) {
        const expected = layout.controls.find((control) => control.name === placed.name);
        expect.soft(placed.parent, placed.name).toBe(expected.parent);
        for (const side of ['x', 'y', 'width', 'height']) {
          expect.soft(placed[side], `${placed.name} ${side}`).toBeCloseTo(expected[side], 0);
        }
      }
    });

    // Eight copies of the longest result: impossible geometry and an infinite passing distance.
    test('every text whole and nothing outside the screen, the longest results too', async ({ page }) => {
      await openWindow(page);
      await field(page, 'Edit3').fill('30');
      await field(page, 'Edit4').fill('100');
      await field(page, 'Edit7').fill('1e400');
      await calculate(page).click();
      await expect(page.locator('output').first()).toHaveText(/E18$/);
      const cut = await page.evaluate(() => [...document.querySelectorAll('.label, .result')].flatMap((label) => {
        const text = label.querySelector('.text');
        const whole = text.scrollWidth <= text.clientWidth && text.offsetHeight <= label.clientHeight;
        return whole ? [] : [`${label.id}: ${label.textContent}`];
      }));
      expect(cut).toEqual([]);
      const [scrollWidth, innerWidth] = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      expect(scrollWidth).toBeLessThanOrEqual(innerWidth);
    });
  });
}

test('nothing between the rows: y 192 to 288 is the window itself', async ({ page }) => {
  await openWindow(page);
  const hits = await page.evaluate(() => {
    const found = new Set();
    for (let y = 192; y < 288; y += 8) {
      for (let x = 0; x < 339; x += 8) found.add(document.elementFromPoint(x, y).id);
    }
    return [...found, document.elementFromPoint(0, 191).id, document.elementFromPoint(0, 288).id];
  });
  expect(hits).toEqual(['Form1', 'Label15', 'Button1']);
});

test('the window opens with the title, kinds and texts of the table', async ({ page }) => {
  await openWindow(page);
  await expect(page).toHaveTitle(layout.title);
  const shown = await page.evaluate((names) => names.map((name) => {
    const element = document.getElementById(name);
    return {
      name,
      tag: element.localName,
      text: element.matches('input') ? element.value : element.textContent,
    };
  }), layout.controls.map((control) => control.name));
  const TAGS = { panel: 'div', label: ['label', 'span'], result: 'output', edit: 'input', time: 'input', button: 'button' };
  for (const { name, tag, text } of shown) {
    const control = layout.controls.find((c) => c.name === name);
    expect.soft([TAGS[control.kind]].flat(), name).toContain(tag);
    if (control.text !== undefined && control.kind !== 'panel') expect.soft(text, name).toBe(control.text);
  }
});

// Any text, of any length; a phone shows a keyboard with letters, digits, signs and the space.
test('the fields take any text, with a full keyboard', async ({ page }) => {
  await openWindow(page);
  for (const name of ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7']) {
    const edit = page.locator(`#${name}`);
    await expect.soft(edit, name).toHaveAttribute('type', 'text');
    expect.soft(await edit.getAttribute('inputmode'), name).toBe('text');
    expect.soft(await edit.getAttribute('maxlength'), name).toBeNull();
    expect.soft(await edit.getAttribute('pattern'), name).toBeNull();
  }
  const long = '7'.repeat(40000);
  await field(page, 'Edit1').fill(long);
  await expect(field(page, 'Edit1')).toHaveValue(long);
  for (const n of [1, 2]) {
    await expect.soft(page.locator(`#TimeEdit${n}`)).toHaveAttribute('type', 'time');
    await expect.soft(page.locator(`#TimeEdit${n}`)).toHaveAttribute('step', '60');
  }
});

// A window whose size changes is fitted again. The fixture: the longest result put into a label
// behind the page's back, unfitted, overhangs its label until the window is resized.
test('a resized window fits its texts again', async ({ page }) => {
  await openWindow(page);
  const label = page.locator('#Label8');
  const overhangs = () => label.evaluate((element) => {
    const text = element.querySelector('.text');
    return text.scrollWidth > text.clientWidth || text.offsetHeight > element.clientHeight;
  });
  await label.evaluate((element) => { element.querySelector('.text').textContent = '-9,22337203685478E18'; });
  expect(await overhangs()).toBe(true);
  await page.setViewportSize({ width: 360, height: 740 });
  await expect.poll(overhangs).toBe(false);
  const drawn = await label.evaluate((element) => {
    const { fontSize, overflowWrap } = element.querySelector('.text').style;
    return `${fontSize} ${overflowWrap}`;
  });
  expect(drawn).not.toBe('1em normal');
});
