// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a caption's lines break, read from the DOM: every size is tried with the words whole
// before any word is broken inside, so that a caption too wide for its box at the window's size
// is drawn smaller with its words whole rather than broken at the window's size.

import { expect, test } from '@playwright/test';
import { openWindow } from './support.js';

// A caption's text; the size in twelfths of the window's text size at which the box is made
// just wide enough for its widest word (between that word's width there and a size larger);
// whether some size keeps every word whole.
const CASES = [
  { text: 'Дистанция1', fitsAt: 11, whole: true },
  { text: 'Дистанция1', fitsAt: 10, whole: true },
  { text: 'Дистанция расхождения', fitsAt: 11, whole: true },
  { text: 'Изменить курс, первый', fitsAt: 8, whole: true },
  // A word a line, four lines of 1.2 times 10/12 of the text size: exactly the label's height.
  { text: 'Изменить курс, первый вариант', fitsAt: 10, whole: true },
  // Narrower than the number at the smallest size: broken inside, at the largest size that fits.
  { text: '-9,22337203685478E18', fitsAt: 7, whole: false },
];

// The caption's lines as drawn: its characters grouped by the line box each stands in, and
// the size it is drawn at, in twelfths of the window's text size.
function drawnLines(label) {
  const text = label.querySelector('.text');
  const node = text.firstChild;
  const lines = [];
  let top = null;
  for (let i = 0; i < node.length; i += 1) {
    const range = document.createRange();
    range.setStart(node, i);
    range.setEnd(node, i + 1);
    const [box] = range.getClientRects();
    if (box === undefined) continue; // a space folded away at a line's end
    if (top === null || box.top - top > box.height / 2) {
      lines.push('');
      top = box.top;
    }
    lines[lines.length - 1] += node.data[i];
  }
  const form = label.closest('.form');
  const twelfths = (12 * parseFloat(getComputedStyle(text).fontSize)) / parseFloat(getComputedStyle(form).fontSize);
  return { lines: lines.map((line) => line.trim()), twelfths: Math.round(twelfths) };
}

for (const { text, fitsAt, whole } of CASES) {
  test(`"${text}" in a box for its widest word at ${fitsAt}/12: ${whole ? 'whole, at that size' : 'broken inside'}`, async ({ page }) => {
    await openWindow(page);
    const label = page.locator('#Label15');
    // The fixture: the caption's text and width set behind the page's back (the width in the
    // window's pixels, as the layout gives it), then the window resized to twice its size, which
    // fits it again.
    await label.evaluate((element, { text, fitsAt, whole }) => {
      const px = element.closest('.form').getBoundingClientRect().width / 339;
      const widthAt = (twelfths) => Math.max(...text.split(' ').map((word) => {
        const probe = document.createElement('span');
        probe.style.whiteSpace = 'nowrap';
        probe.style.fontSize = `${twelfths / 12}em`;
        probe.textContent = word;
        element.append(probe);
        const width = probe.getBoundingClientRect().width;
        probe.remove();
        return width / px;
      }));
      const width = whole ? (widthAt(fitsAt) + widthAt(fitsAt + 1)) / 2 : widthAt(fitsAt);
      element.style.setProperty('--w', String(width));
      const shown = element.querySelector('.text');
      shown.textContent = text;
      shown.style.fontSize = '';
      shown.style.overflowWrap = '';
    }, { text, fitsAt, whole });
    const overhangs = () => label.evaluate((element) => {
      const shown = element.querySelector('.text');
      return shown.scrollWidth > shown.clientWidth || shown.offsetHeight > element.clientHeight;
    });
    expect(await overhangs()).toBe(true);
    await page.setViewportSize({ width: 678, height: 960 });
    await expect.poll(overhangs).toBe(false);

    const { lines, twelfths } = await label.evaluate(drawnLines);
    const drawn = `${lines.join(' | ')} at ${twelfths}/12`;
    // Every character drawn, once; a break inside a word is where the lines joined at spaces
    // are not the text.
    expect(lines.join(''), drawn).toBe(text.replace(/ /g, ''));
    const brokenInside = lines.join(' ') !== text;
    expect(brokenInside, drawn).toBe(!whole);
    if (whole) expect(twelfths, drawn).toBe(fitsAt);
  });
}

// The time fields take the largest size at which the widest time of the day fits them; where
// none does (the fixture: both fields narrowed behind the page's back, then the window resized,
// which fits them again), the smallest, cut.
test('time fields too narrow for any size are drawn at the smallest', async ({ page }) => {
  await openWindow(page);
  const sizes = () => page.evaluate(() => [...document.querySelectorAll('.time')].map((field) => {
    const form = field.closest('.form');
    return Math.round((12 * parseFloat(getComputedStyle(field).fontSize)) / parseFloat(getComputedStyle(form).fontSize));
  }));
  expect(await sizes()).toEqual([12, 12]);
  await page.evaluate(() => {
    for (const field of document.querySelectorAll('.time')) field.style.setProperty('--w', '20');
  });
  await page.setViewportSize({ width: 678, height: 960 });
  await expect.poll(sizes).toEqual([8, 8]);
});
