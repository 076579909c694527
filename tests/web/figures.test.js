// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast and how light the page is, measured in this Chromium on this machine, and printed:
// the WebAssembly core's click, the single file's time from opening to the window drawn, the
// single file's size, and a switch of the palette.

import { expect, test } from '@playwright/test';
import { existsSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { built, notBuilt, singleFile, singleFileUrl, sizeOf } from './built-page.js';
import { RESULTS_OF_DEFAULTS, calculate, openWindow } from './support.js';

const coreBuilt = existsSync(new URL('../../web/passplot-core.js', import.meta.url));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(3)} ms`;

// What else the machine is doing, printed beside each time: the figures are this machine's.
const load = () => `load average ${loadavg()[0].toFixed(2)} on ${cpus().length} cores`;

test('a click\'s computation takes at most 1 ms, the median of 1,000', async ({ page }) => {
  test.skip(!coreBuilt, 'no WebAssembly core in web/: cmake --workflow --preset web');
  await openWindow(page);
  // The core alone, over a form in memory with the window's defaults: what the button's handler
  // waits for, without the page's own work of fitting the texts it writes.
  const figures = await page.evaluate(async (count) => {
    const { loadCore } = await import('./core.js');
    const core = await loadCore();
    const edits = ['30', '100', '28', '98', '45', '13', '20'];
    const labels = [];
    const form = {
      editText: (i) => edits[i],
      timeValue: (i) => [999 / 1440, 1001 / 1440][i],
      setLabelText: (i, text) => { labels[i] = text; },
    };
    for (let i = 0; i < 50; i += 1) core.click(form, ',');  // compiled and warm
    const times = [];
    for (let i = 0; i < count; i += 1) {
      const start = performance.now();
      core.click(form, ',');
      times.push(performance.now() - start);
    }
    // The browser's clock is coarse (a tenth of a millisecond, jittered): 100 runs of 10 clicks
    // each give a finer median.
    const batches = [];
    for (let i = 0; i < count / 10; i += 1) {
      const start = performance.now();
      for (let k = 0; k < 10; k += 1) core.click(form, ',');
      batches.push((performance.now() - start) / 10);
    }
    return { times, batches, labels };
  }, 1000);
  await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
  // In plot::label's order: Label8, Label10, Label12, Label14, Label17, Label18, Label20, Label21.
  expect(figures.labels).toEqual(['16', '10', '9', '44', '-36', '126', '11', '15']);
  const clickMedian = median(figures.times);

  // The whole button for comparison: the core and the page's writing and fitting of the texts.
  const buttonTimes = [];
  for (let i = 0; i < 50; i += 1) {
    buttonTimes.push(await page.evaluate(() => {
      const start = performance.now();
      document.getElementById('Button1').click();
      return performance.now() - start;
    }));
  }
  console.log(`figure: a click's computation, median of 1,000: ${ms(clickMedian)} ` +
    `(median of 100 runs of 10: ${ms(median(figures.batches))} a click; ` +
    `slowest single click ${ms(Math.max(...figures.times))}); ` +
    `the whole button with the page's text fitting, median of 50: ${ms(median(buttonTimes))}; ${load()}`);
  await expect(page.locator('#Label8')).toHaveText(RESULTS_OF_DEFAULTS[2]);
  expect(clickMedian).toBeLessThanOrEqual(1);
});

test.describe('the single file', () => {
  test.skip(!built, notBuilt);

  test('from opening the file to the window drawn takes at most 300 ms', async ({ browser }) => {
    const opens = [];
    for (let i = 0; i < 7; i += 1) {
      // A new context each time: nothing compiled or cached from the open before.
      const context = await browser.newContext();
      const page = await context.newPage();
      // The time from the start of the navigation to the first frame drawn after the calculate
      // button, the window's last control, is in the page.
      await page.addInitScript(() => {
        new MutationObserver((_, observer) => {
          if (!document.getElementById('Button1')) return;
          observer.disconnect();
          requestAnimationFrame(() => setTimeout(() => { window.passplotDrawn = performance.now(); }));
        }).observe(document, { childList: true, subtree: true });
      });
      await page.goto(singleFileUrl);
      await expect(calculate(page)).toBeVisible();
      await page.waitForFunction(() => window.passplotDrawn !== undefined);
      opens.push(await page.evaluate(() => window.passplotDrawn));
      await context.close();
    }
    console.log(`figure: opening the single file to the window drawn, median of ${opens.length}: ` +
      `${ms(median(opens))} (each: ${opens.map((t) => t.toFixed(1)).join(', ')} ms); ${load()}`);
    expect(median(opens)).toBeLessThanOrEqual(300);
  });

  // The core is warmed once it is ready: the user's first click, a moment after the page
  // opened, takes little more than any later one (unwarmed, the engine compiled the core's
  // functions during it: 7 ms against 0.7).
  test('the first click after opening takes at most 4 times a later one, medians of 7', async ({ browser }) => {
    const first = [];
    const later = [];
    for (let i = 0; i < 7; i += 1) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(singleFileUrl);
      await expect(page.locator('html')).toHaveAttribute('data-core', 'webassembly');
      await page.waitForTimeout(500);
      const [once, each] = await page.evaluate(() => {
        const button = document.getElementById('Button1');
        const start = performance.now();
        button.click();
        const between = performance.now();
        for (let k = 0; k < 20; k += 1) button.click();
        return [between - start, (performance.now() - between) / 20];
      });
      await expect(page.locator('#Label8')).toHaveText(RESULTS_OF_DEFAULTS[2]);
      first.push(once);
      later.push(each);
      await context.close();
    }
    console.log(`figure: the first click 0.5 s after opening the single file, median of 7: ${ms(median(first))} ` +
      `(each: ${first.map((t) => t.toFixed(1)).join(', ')} ms); a later click ${ms(median(later))} ` +
      `(${(median(first) / median(later)).toFixed(1)}×); ${load()}`);
    expect(median(first)).toBeLessThanOrEqual(4 * median(later));
  });

  test('the single file is at most 1.5 MB', () => {
    const size = sizeOf(singleFile);
    console.log(`figure: the single file: ${size} bytes (${(size / 1e6).toFixed(3)} MB)`);
    expect(size).toBeLessThanOrEqual(1_500_000);
  });
});

// A new palette restyles the whole page: its work, from the choice to the page restyled and
// laid out again, fits within one frame of a 60 Hz screen. Printed beside it, from the choice
// to the next frame drawn, for a new palette and for the palette in force, which changes
// nothing: the same wait for the frame in both.
test('switching the palette takes less than one frame, 16 ms, the median of 60', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 740 });
  // Opened without openWindow's fixed clock, which would make performance.now() count whole
  // milliseconds.
  await page.goto('index.html');
  await calculate(page).click();
  const figures = await page.evaluate(async (count) => {
    const choices = [...document.querySelectorAll('.palette-switch input')];
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const choose = (choice) => {
      const start = performance.now();
      choice.click();
      getComputedStyle(document.getElementById('Label8')).color;
      document.body.getBoundingClientRect();
      return start;
    };
    const times = { work: [], drawn: [], unchanged: [] };
    for (let i = 1; i <= count; i += 1) {
      const choice = choices[i % choices.length];
      await nextFrame();
      const start = choose(choice);
      times.work.push(performance.now() - start);
      await nextFrame();
      times.drawn.push(performance.now() - start);
      await nextFrame();
      const again = choose(choice);
      await nextFrame();
      times.unchanged.push(performance.now() - again);
    }
    return { ...times, palette: document.documentElement.dataset.palette };
  }, 60);
  expect(figures.palette).toBe('day');  // 60 choices round the three
  const work = median(figures.work);
  const drawn = median(figures.drawn);
  const unchanged = median(figures.unchanged);
  console.log(`figure: switching the palette, median of 60: ${ms(work)} from the choice to the page ` +
    `restyled and laid out (slowest ${ms(Math.max(...figures.work))}); to the next frame drawn ${ms(drawn)}, ` +
    `against ${ms(unchanged)} for the palette in force (${(drawn / unchanged).toFixed(2)}×); ${load()}`);
  expect(work).toBeLessThan(16);
});
