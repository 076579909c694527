// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The palettes for the light on the bridge: day, dusk and night, chosen by the address, by the
// browser's preference for a dark scheme, and by the switch beside the window, with one touch
// or from the keyboard. In each, the brightest pixel of the page within its limit, every text
// legible against its background, and the window itself as in day. The pictures go to
// build-web/screenshots/, to be looked at.

import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';
import { LEGIBLE, PALETTES, brightestPixel, contrast, luminance, rgb } from './light.js';
import { RESULTS_OF_DEFAULTS, calculate, errorBox, expectResults, field, layout, openWindow, timeField } from './support.js';

// Each test opens its own page: they run side by side.
test.describe.configure({ mode: 'parallel' });

const folder = fileURLToPath(new URL('../../build-web/screenshots/', import.meta.url));

// The name each palette is shown and heard by, and the window's colour the browser's bar takes.
const SHOWN = { day: 'День', dusk: 'Сумерки', night: 'Ночь' };
const BAR = { day: '#f0f0f0', dusk: '#1c1c1c', night: '#000' };

const open = (page, address = 'index.html') => openWindow(page, undefined, address);
const inPalette = (name) => `index.html?palette=${name}`;
const choice = (page, name) => page.getByRole('radio', { name: SHOWN[name] });
// What is drawn and touched: the choice's label.
const face = (page, name) => choice(page, name).locator('xpath=..');
const theSwitch = (page) => page.getByRole('radiogroup', { name: 'Палитра' });

// The palette in force, as the page draws it and tells it: the root's palette, the checked
// choice and the browser's bar.
async function expectPalette(page, name) {
  await expect(page.locator('html')).toHaveAttribute('data-palette', name);
  await expect(choice(page, name)).toBeChecked();
  await expect(page.locator('meta[name="theme-color"]')).toHaveAttribute('content', BAR[name]);
}

const CHOSEN = [
  { address: 'index.html', scheme: 'light', palette: 'day' },
  { address: 'index.html', scheme: 'dark', palette: 'dusk' },
  { address: inPalette('day'), scheme: 'dark', palette: 'day' },
  { address: inPalette('dusk'), scheme: 'light', palette: 'dusk' },
  { address: inPalette('night'), scheme: 'light', palette: 'night' },
  { address: inPalette('night'), scheme: 'dark', palette: 'night' },
  { address: inPalette('noon'), scheme: 'dark', palette: 'dusk' },  // an unknown name chooses nothing
  { address: inPalette('Night'), scheme: 'light', palette: 'day' },
];

for (const { address, scheme, palette } of CHOSEN) {
  test(`${address} with a ${scheme} preference opens in ${palette}`, async ({ page }) => {
    await page.emulateMedia({ colorScheme: scheme });
    await open(page, address);
    await expectPalette(page, palette);
  });
}

test('without a palette in the address the page follows the preference; a choice stays', async ({ page }) => {
  await open(page);
  await expectPalette(page, 'day');
  await page.emulateMedia({ colorScheme: 'dark' });
  await expectPalette(page, 'dusk');
  await page.emulateMedia({ colorScheme: 'light' });
  await expectPalette(page, 'day');
  await page.keyboard.press('Shift+F10');
  await page.keyboard.press('ArrowLeft');  // from the first round to the last
  await expectPalette(page, 'night');
  await page.emulateMedia({ colorScheme: 'dark' });
  await expectPalette(page, 'night');
});

test('the switch is heard as a group of three, named, with its key', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 740 });
  await open(page, inPalette('dusk'));
  await expect(theSwitch(page)).toMatchAriaSnapshot(`
    - radiogroup "Палитра":
      - radio "День"
      - radio "Сумерки" [checked]
      - radio "Ночь"
  `);
  await expect(theSwitch(page)).toHaveAttribute('aria-keyshortcuts', 'Shift+F10');
});

test.describe('on a 360 x 740 phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, hasTouch: true });

  test('one touch chooses each palette; the address keeps it', async ({ page }) => {
    await open(page);
    for (const name of ['night', 'dusk', 'day', 'night']) {
      await face(page, name).tap();
      await expectPalette(page, name);
      expect(new URL(page.url()).searchParams.get('palette')).toBe(name);
    }
    await page.reload();
    await expectPalette(page, 'night');
  });

  // Below the window, inside the screen, each choice large enough for a finger; the window
  // as wide as the phone, as before.
  test('the switch fits below the window', async ({ page }) => {
    await open(page);
    const form = await page.locator('#Form1').boundingBox();
    expect(form.width).toBeCloseTo(360, 1);
    for (const name of Object.keys(SHOWN)) {
      const box = await face(page, name).boundingBox();
      expect.soft(box.y, name).toBeGreaterThanOrEqual(form.y + form.height);
      expect.soft(box.y + box.height, name).toBeLessThanOrEqual(740);
      expect.soft(box.x, name).toBeGreaterThanOrEqual(0);
      expect.soft(box.x + box.width, name).toBeLessThanOrEqual(360);
      expect.soft(box.height, name).toBeGreaterThanOrEqual(48);
      expect.soft(box.width, name).toBeGreaterThanOrEqual(48);
    }
  });
});

test('on a wide screen the switch is beside the window', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await open(page);
  const form = await page.locator('#Form1').boundingBox();
  for (const name of Object.keys(SHOWN)) {
    const box = await face(page, name).boundingBox();
    expect.soft(box.x, name).toBeGreaterThanOrEqual(form.x + form.width);
    expect.soft(box.x + box.width, name).toBeLessThanOrEqual(1280);
    expect.soft(box.y + box.height, name).toBeLessThanOrEqual(800);
  }
  await face(page, 'night').click();
  await expectPalette(page, 'night');
});

// At the window's own size there is no room: the switch is heard, and seen over the window's
// corner only while the keyboard has it there.
test.describe('from the keyboard', () => {
  test('Shift+F10 gives the switch the focus, the arrows choose, Escape gives it back', async ({ page }) => {
    await open(page);
    const box = await theSwitch(page).boundingBox();
    expect(box.width * box.height).toBeLessThanOrEqual(1);
    expect(box.y + box.height).toBeLessThanOrEqual(480);

    await page.keyboard.press('Tab');
    await expect(field(page, 'Edit3')).toBeFocused();
    await page.keyboard.press('Shift+F10');
    await expect(choice(page, 'day')).toBeFocused();
    await expect(theSwitch(page)).toBeInViewport({ ratio: 1 });
    await page.keyboard.press('ArrowRight');
    await expectPalette(page, 'dusk');
    await page.keyboard.press('ArrowRight');
    await expectPalette(page, 'night');
    await page.keyboard.press('Escape');
    await expect(field(page, 'Edit3')).toBeFocused();
    await expectPalette(page, 'night');
    // The window's Tab order goes on from there.
    await page.keyboard.press('Tab');
    await expect(field(page, 'Edit4')).toBeFocused();
    expect((await theSwitch(page).boundingBox()).width).toBeLessThanOrEqual(1);
  });

  const BACK = [
    { key: 'Tab', from: 'nothing' },
    { key: 'Shift+Tab', from: 'Edit7' },
    { key: 'Shift+F10', from: 'Edit1' },
    { key: 'ContextMenu', from: 'Edit5' },
  ];
  for (const { key, from } of BACK) {
    test(`${key} in the switch gives the focus back to ${from}`, async ({ page }) => {
      await open(page);
      if (from !== 'nothing') await field(page, from).focus();
      await page.keyboard.press(key === 'ContextMenu' ? 'ContextMenu' : 'Shift+F10');
      await expect(choice(page, 'day')).toBeFocused();
      await page.keyboard.press(key);
      if (from === 'nothing') expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
      else await expect(field(page, from)).toBeFocused();
    });
  }

  test('the error box keeps the keys while it is open', async ({ page }) => {
    await open(page);
    await field(page, 'Edit7').fill('');
    await calculate(page).click();
    await expect(errorBox(page)).toBeVisible();
    await page.keyboard.press('Shift+F10');
    await expect(errorBox(page).getByRole('button', { name: 'OK' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(errorBox(page)).toBeHidden();
  });
});

// Each control's box, its text size and its text: what the palette must not change.
const drawn = (page) => page.evaluate((names) => names.map((name) => {
  const element = document.getElementById(name);
  const { x, y, width, height } = element.getBoundingClientRect();
  const text = element.querySelector('.text') ?? element;
  return { name, x, y, width, height, size: getComputedStyle(text).fontSize, text: element.value ?? element.textContent };
}), layout.controls.map((control) => control.name));

test('nothing of the window changes with the palette but its colours', async ({ page }) => {
  await open(page);
  await calculate(page).click();
  const day = await drawn(page);
  for (const name of ['dusk', 'night']) {
    await open(page, inPalette(name));
    await calculate(page).click();
    await expectResults(page, RESULTS_OF_DEFAULTS);
    expect(await drawn(page), name).toEqual(day);
  }
});

// What is on the screen in each picture; each is taken after opening the page.
const STATES = [
  { state: 'after-click', make: (page) => calculate(page).click() },
  // Tab selects the field's text and draws the focus ring round it.
  { state: 'field-focused', make: (page) => page.keyboard.press('Tab') },
  { state: 'time-hour-chosen', make: (page) => timeField(page, 1).click({ position: { x: 8, y: 24 } }) },
  {
    state: 'error-box',
    make: async (page) => {
      await field(page, 'Edit7').fill('двадцать');
      await calculate(page).click();
      await expect(errorBox(page)).toBeVisible();
      await page.keyboard.press('Tab');  // the focus ring on OK
    },
  },
  { state: 'switch-focused', make: (page) => page.keyboard.press('Shift+F10') },
];
const VIEWPORTS = [{ width: 339, height: 480 }, { width: 360, height: 740 }];

for (const { name, ceiling } of PALETTES) {
  for (const viewport of VIEWPORTS) {
    const size = `${viewport.width}x${viewport.height}`;
    test.describe(`${name} at ${size}`, () => {
      test.use({ viewport });

      for (const { state, make } of STATES) {
        test(`${state}: no pixel brighter than ${ceiling} of day's white`, async ({ page, browser }) => {
          await open(page, inPalette(name));
          await make(page);
          await page.mouse.move(0, 0);
          const png = await page.screenshot({ path: `${folder}palette-${name}-${state}-${size}.png` });
          const brightest = await brightestPixel(browser, png);
          const where = `${brightest.colour} at ${brightest.x},${brightest.y}`;
          console.log(`figure: ${name} at ${size}, ${state}: the brightest pixel ${brightest.luminance.toFixed(4)} (${where})`);
          expect(brightest.luminance, where).toBeLessThanOrEqual(ceiling);
          if (name === 'day') expect(brightest.luminance).toBe(1);  // day's white, the fields'
        });
      }
    });
  }
}

// Every text the page shows, with its colour and the colour behind it: the nearest box,
// itself or around it, that has a background.
const texts = (page) => page.evaluate(() => {
  const behind = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const colour = getComputedStyle(e).backgroundColor;
      if (!colour.endsWith(', 0)') && colour !== 'transparent') return colour;
    }
    return 'rgb(255, 255, 255)';
  };
  const seen = [...document.querySelectorAll('.label .text, .result .text, input:not([type=radio]), button, .palette-choice span, #error-title, #error-message')];
  const found = seen.map((element) => ({
    text: element.id || element.closest('[id]')?.id || element.textContent,
    colour: getComputedStyle(element).color,
    background: behind(element),
  }));
  // Selected text, where the palette draws the selection.
  const selection = getComputedStyle(document.getElementById('Edit1'), '::selection');
  if (document.documentElement.dataset.palette !== 'day') {
    found.push({ text: 'a selected text', colour: selection.color, background: selection.backgroundColor });
  }
  return found;
});

for (const { name, flare } of PALETTES) {
  test(`every text legible in ${name}`, async ({ page }) => {
    await page.setViewportSize({ width: 360, height: 740 });
    await open(page, inPalette(name));
    await calculate(page).click();
    const shown = await texts(page);
    await field(page, 'Edit7').fill('x');
    await calculate(page).click();
    await expect(errorBox(page)).toBeVisible();
    shown.push(...(await texts(page)).filter((t) => t.text.startsWith('error') || t.text === 'OK'));
    expect(shown.length).toBeGreaterThanOrEqual(37);
    const measured = shown.map((t) => ({
      ...t,
      ratio: contrast(rgb(t.colour), rgb(t.background), flare),
      web: contrast(rgb(t.colour), rgb(t.background), 0.05),
      light: luminance(rgb(t.colour)),
    }));
    const least = measured.reduce((a, b) => (b.ratio < a.ratio ? b : a));
    const leastWeb = measured.reduce((a, b) => (b.web < a.web ? b : a));
    console.log(`figure: ${name}, the least contrast of a text: ${least.ratio.toFixed(2)}:1 (${least.text}, ` +
      `${least.colour} on ${least.background}), by the web's formula ${leastWeb.web.toFixed(2)}:1 (${leastWeb.text})`);
    for (const t of measured) {
      expect.soft(t.ratio, `${t.text}: ${t.colour} on ${t.background}`).toBeGreaterThanOrEqual(LEGIBLE);
    }
  });
}
