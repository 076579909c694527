// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in one engine, as a user meets it there: the built single file opened from disk and
// the hosted folder served on 127.0.0.1, driven through the engine's own driver (chromium.js,
// firefox.js, webkit.js), each with the same checks. A check that an engine's driver cannot
// make is listed with its reason (node's test runner prints it as skipped, with the reason).

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import {
  HOST_HEADERS, built, hostedFolder, nextVersion, notBuilt, serveFolder, singleFileUrl, version,
} from '../built-page.js';
import {
  ACROSS_MIDNIGHT, BEFORE_ANY_CLICK, FIRST_FOUR_WRITTEN, RESULTS, RESULTS_OF_DEFAULTS, layout,
} from '../window-texts.js';
import { TIMES_NOTED, alternate, ratios, timedPages } from '../page-speed.js';
import { PALETTES } from '../light.js';
import { brightestPixel, inkColumns } from './pixels.js';

const screenshots = fileURLToPath(new URL('../../../build-web/screenshots/', import.meta.url));

// The languages the page is opened in: each its separator and its time fields' clock, with the
// keys that type 23:58 and 00:00 into it (the separator typed between the parts moves to the
// next part in every engine; WebKit moves on by nothing else). "C" (no language tag, as
// WebKitGTK reports under LANG=C.UTF-8) gives the page's own language, ru-RU, or the next
// language the browser lists.
const LANGUAGES = [
  { languages: ['ru-RU'], separator: ',', other: '.', clock: { hours: 24, first: [...'23:58'], second: [...'00:00'] } },
  { languages: ['en-US'], separator: '.', other: ',', clock: { hours: 12, first: [...'11:58:P'], second: [...'12:00:A'] } },
  { languages: ['C'], separator: ',', other: '.' },
  { languages: ['C', 'en-US'], separator: '.', other: ',' },
];

// The sizes of the layout and of the time fields: the window's own, phones, a desktop.
const WINDOW = { width: 339, height: 480 };
const PHONE = { width: 360, height: 740 };
const SIZES = [WINDOW, PHONE, { width: 390, height: 844 }, { width: 1280, height: 800 }];

const sleep = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Polls fn in the page until it returns something truthy; returns that, or throws what
// describe() says the page did not come to.
async function until(tab, what, fn, ...args) {
  let last;
  for (let i = 0; i < 200; i += 1) {
    last = await tab.evaluate(fn, ...args);
    if (last) return last;
    await sleep(50);
  }
  throw new Error(`${what}: not after 10 s (last ${JSON.stringify(last)})`);
}

// Opens url at size and waits for the window and its core.
async function openWindow(browser, url, size, options) {
  const tab = await browser.open(url, size, options);
  await until(tab, 'the window', () => document.getElementById('Button1') !== null && document.documentElement.dataset.core);
  return tab;
}

const resultTexts = (tab) => tab.evaluate((ids) => ids.map((id) => document.getElementById(id).textContent), BEFORE_ANY_CLICK);

async function expectResults(tab, texts) {
  await until(tab, `results ${texts.join(' ')}`, (ids, wanted) =>
    ids.every((id, i) => document.getElementById(id).textContent === wanted[i]), BEFORE_ANY_CLICK, texts).catch(() => {});
  assert.deepEqual(await resultTexts(tab), texts);
}

// Types text into the field id with the engine's keys, over what it held.
async function typeInto(tab, id, keys) {
  await tab.evaluate((name) => {
    const field = document.getElementById(name);
    field.focus();
    if (field.type === 'text') field.select();
  }, id);
  await tab.keys(keys);
}

const errorBoxOpen = (tab) => tab.evaluate(() => document.getElementById('error-box').open);

// The checks an engine's driver may be unable to make, by title.
export const CONSOLE = 'no script error and no warning on the console: the single file and the hosted folder';
export const REOPENED = 'offline: the hosted folder opens and computes after the browser was closed and opened again';
export const UPDATED = 'update: the next version served in its place opens on the first opening online and then offline, ' +
  "the old version's cache gone; one cut off half-way leaves the old version opening and computing";

// How soon the page is drawn and computes, as ratios to the plain page's drawn time (medians of
// openings alternated in one run, page-speed.js): drawn within 1.2 times, a click pressed in
// the first frame computed within 1.6 times; for the single file, the hosted folder, and the
// hosted folder offline. An engine lists the limits it does not meet, with its figures.
export const SPEED_LIMITS = { drawn: 1.2, computed: 1.6 };
export const SPEED_WAYS = {
  single: 'the single file from disk',
  hosted: 'the hosted folder served',
  offline: 'the hosted folder offline from its service worker',
};
// Openings of each page per way: enough for medians that hold on a loaded 2-core machine.
const SPEED_OPENINGS = 21;
export const speedTitle = (way, figure) => `speed: ${SPEED_WAYS[way]}, ` +
  `${figure === 'drawn' ? 'drawn' : 'a click at once computed'} within ${SPEED_LIMITS[figure]} times the plain page's drawn time`;

export const separatorsTitle = (languages) => {
  const { separator, other } = LANGUAGES.find((l) => l.languages.join() === languages.join());
  return `${languages.join(', ')}: "${separator}" is the separator, "${other}" is refused after the first four results`;
};

// Registers the checks of engine; limits[title] is the reason why the engine's driver cannot
// make the check of that title, which is then listed as skipped with it.
export function checkEngine(engine, limits = {}) {
  const check = (title, fn) => it(title, (t) => (limits[title] ? t.skip(limits[title]) : fn(t)));

  describe(`the page in ${engine.name}`, () => {
    // Without the built page nothing here can run: that is a failure, not a pass.
    if (!built) {
      it('the page is built', () => assert.fail(notBuilt));
      return;
    }

    describe('ru-RU: loading, roles, the error box, the layout and the timings', () => {
      let browser;
      before(async () => { browser = await engine.launch({ languages: ['ru-RU'] }); });
      after(() => browser?.close());

      check('the single file opens with its title, window and WebAssembly core', async () => {
        const tab = await openWindow(browser, singleFileUrl, WINDOW);
        assert.equal(await tab.evaluate(() => document.title), layout.title);
        assert.equal(await tab.evaluate(() => document.documentElement.dataset.core), 'webassembly');
      });

      check(CONSOLE, async () => {
        assert.ok((await browser.open(singleFileUrl, WINDOW)).messages, 'the driver passes the console on');
        const server = await serveFolder(hostedFolder);
        try {
          for (const url of [singleFileUrl, `${server.url}index.html`]) {
            const tab = await openWindow(browser, url, WINDOW);
            await tab.click('#Button1');
            await expectResults(tab, RESULTS_OF_DEFAULTS);
            assert.deepEqual(tab.messages(), [], url);
          }
        } finally {
          await server.close();
        }
      });

      check('the results and the button by their roles and names', async () => {
        const tab = await openWindow(browser, singleFileUrl, WINDOW);
        assert.equal(await tab.byRole('button', 'Расчёт'), 'Button1');
        await tab.click('#Button1');
        await expectResults(tab, RESULTS_OF_DEFAULTS);
        for (const [i, name] of RESULTS.entries()) {
          assert.equal(await tab.byRole('status', `${name} ${RESULTS_OF_DEFAULTS[i]}`), BEFORE_ANY_CLICK[i], name);
        }
      });

      for (const how of ['Enter', 'Space', 'Escape', 'OK']) {
        check(`the error box: the focus on OK, closed by ${how}, the focus back on the button`, async () => {
          const tab = await openWindow(browser, singleFileUrl, WINDOW);
          await typeInto(tab, 'Edit7', ['x']);
          await tab.click('#Button1');
          await until(tab, 'the error box', () => document.getElementById('error-box').open);
          assert.equal(await tab.evaluate(() => document.getElementById('error-message').textContent),
            "'x' is not a valid floating point value.");
          assert.equal(await tab.evaluate(() => document.activeElement.textContent), 'OK');
          await expectResults(tab, FIRST_FOUR_WRITTEN);
          if (how === 'OK') await tab.click('#error-box .ok');
          else await tab.keys([how]);
          await until(tab, 'the box closed', () => !document.getElementById('error-box').open);
          assert.equal(await tab.evaluate(() => document.activeElement.id), 'Button1');
          await typeInto(tab, 'Edit7', ['2', '0']);
          await tab.click('#Button1');
          await expectResults(tab, RESULTS_OF_DEFAULTS);
          assert.equal(await errorBoxOpen(tab), false);
        });
      }

      for (const size of [WINDOW, PHONE]) {
        check(`the layout at ${size.width} x ${size.height}, with scrollbars that take room: every control in place, no scrolling, every text whole`, async () => {
          const tab = await openWindow(browser, singleFileUrl, size);
          const drawn = await tab.evaluate((controls) => {
            const scroller = document.createElement('div');
            scroller.style.cssText = 'position:absolute;width:100px;height:100px;overflow:scroll';
            document.body.append(scroller);
            const scrollbar = scroller.offsetWidth - scroller.clientWidth;
            scroller.remove();
            const root = document.documentElement;
            const form = document.getElementById('Form1').getBoundingClientRect();
            const scale = form.width / 339;
            const misplaced = controls.flatMap((control) => {
              const box = document.getElementById(control.name).getBoundingClientRect();
              const parent = document.getElementById(control.parent).getBoundingClientRect();
              const at = [box.x - parent.x, box.y - parent.y, box.width, box.height].map((v) => v / scale);
              const wanted = [control.x, control.y, control.width, control.height];
              return at.some((v, i) => Math.abs(v - wanted[i]) > 0.5) ? [`${control.name} at ${at.map((v) => v.toFixed(1))}`] : [];
            });
            const cut = [...document.querySelectorAll('.label, .result')].flatMap((label) => {
              const text = label.querySelector('.text');
              return text.scrollWidth <= text.clientWidth && text.offsetHeight <= label.clientHeight ? [] : [label.id];
            });
            return {
              scrollbar,
              scrolls: [root.scrollWidth > root.clientWidth, root.scrollHeight > root.clientHeight, root.clientWidth < innerWidth],
              formWidth: form.width,
              misplaced,
              cut,
            };
          }, layout.controls);
          assert.ok(drawn.scrollbar > 0, `a scrollbar takes room (${drawn.scrollbar} px)`);
          assert.deepEqual(drawn.scrolls, [false, false, false], 'the page scrolls, or a scrollbar takes its width');
          assert.ok(Math.abs(drawn.formWidth - size.width) < 0.5, `the window ${drawn.formWidth} wide`);
          assert.deepEqual(drawn.misplaced, []);
          assert.deepEqual(drawn.cut, []);
        });
      }

      check('offline: the hosted folder opens and computes with its server gone, after its first visit', async () => {
        const server = await serveFolder(hostedFolder);
        let tab;
        try {
          tab = await openWindow(browser, `${server.url}index.html`, WINDOW, { topLevel: true });
          await until(tab, 'the service worker', () => navigator.serviceWorker.controller !== null);
        } finally {
          await server.close();
        }
        await tab.reload();
        await sleep(200);
        await until(tab, 'the window again', () => document.getElementById('Button1') !== null && document.documentElement.dataset.core);
        await tab.click('#Button1');
        await expectResults(tab, RESULTS_OF_DEFAULTS);
      });

      // At dusk and night no pixel is brighter than the palette's limit, in each state the
      // window is seen in: the parts the engine draws itself (a focused time field's chosen
      // part, the selection, the focus ring) included.
      for (const { name, ceiling } of PALETTES.filter((p) => p.name !== 'day')) {
        check(`${name}: no pixel brighter than ${ceiling} of day's white, opened, clicked, with a field's text selected, a time field focused, the error box open`, async () => {
          const tab = await openWindow(browser, `${singleFileUrl}?palette=${name}`, WINDOW);
          const states = {
            opened: async () => {},
            clicked: () => tab.click('#Button1'),
            'a field selected': () => tab.evaluate(() => { const field = document.getElementById('Edit3'); field.focus(); field.select(); }),
            'a time field focused': () => tab.click('#TimeEdit1'),
            // The separator typed moves on to the minute in every engine.
            'its minute chosen': () => tab.keys([':']),
            'the error box open': async () => {
              await typeInto(tab, 'Edit7', ['x']);
              await tab.click('#Button1');
              await until(tab, 'the error box', () => document.getElementById('error-box').open);
            },
          };
          const over = [];
          for (const [state, make] of Object.entries(states)) {
            await make();
            await sleep(100);
            const png = await tab.screenshot();
            const brightest = brightestPixel(png);
            const line = `figure: ${engine.name}: ${name}, ${state}: the brightest pixel ${brightest.luminance.toFixed(4)} (${brightest.colour} at ${brightest.x},${brightest.y})`;
            console.log(line);
            if (brightest.luminance > ceiling) {
              over.push(line);
              mkdirSync(screenshots, { recursive: true });
              writeFileSync(join(screenshots, `${engine.name}-${name}-${state.replaceAll(' ', '-')}.png`), png);
            }
          }
          assert.deepEqual(over, []);
        });
      }

      check('timings: opening the single file to the window drawn, and a click (informative)', async (t) => {
        const drawn = [];
        const firsts = [];
        let paintTiming = false;
        for (let i = 0; i < 5; i += 1) {
          const tab = await openWindow(browser, singleFileUrl, WINDOW);
          // The first paint with content where the engine reports it within 3 s (WebKitGTK
          // reports none in a frame), else the end of the load.
          const { paint, load } = await tab.evaluate(() => new Promise((resolve) => {
            const load = () => performance.getEntriesByType('navigation')[0]?.loadEventEnd;
            const found = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
            const start = performance.now();
            (function poll() {
              if (found() !== undefined || performance.now() - start > 3000) resolve({ paint: found(), load: load() });
              else setTimeout(poll, 20);
            }());
          }));
          paintTiming = paint !== undefined;
          drawn.push(paint ?? load);
          // The user's first click, a moment after the page opened: the core is warm by then.
          await sleep(500);
          firsts.push(await tab.evaluate(() => {
            const start = performance.now();
            document.getElementById('Button1').click();
            return performance.now() - start;
          }));
        }
        const tab = await openWindow(browser, singleFileUrl, WINDOW);
        // Batches of clicks: some engines' clocks are coarse (Firefox's in whole milliseconds).
        const click = await tab.evaluate(() => {
          const button = document.getElementById('Button1');
          for (let i = 0; i < 20; i += 1) button.click();
          const batches = [];
          for (let b = 0; b < 21; b += 1) {
            const start = performance.now();
            for (let i = 0; i < 20; i += 1) button.click();
            batches.push((performance.now() - start) / 20);
          }
          return batches.sort((x, y) => x - y)[10];
        });
        const drawnAt = paintTiming ? 'the window drawn (first contentful paint)' : 'the load event (the engine has no paint timing)';
        const line = `figure: ${engine.name}: opening the single file to ${drawnAt}, ` +
          `median of 5: ${median(drawn).toFixed(1)} ms (each ${drawn.map((d) => d.toFixed(1)).join(', ')}); ` +
          `the first click 0.5 s after opening, median of 5: ${median(firsts).toFixed(1)} ms (each ${firsts.map((d) => d.toFixed(1)).join(', ')}); ` +
          `a click of the button, the page's writing and fitting included, median of 21 runs of 20: ${click.toFixed(3)} ms`;
        console.log(line);
        t.diagnostic(line);
        await expectResults(tab, RESULTS_OF_DEFAULTS);
      });
    });

    describe('ru-RU: drawn and computing against the same controls as plain HTML (page-speed.js)', () => {
      let browser;
      let pages;
      before(async () => {
        browser = await engine.launch({ languages: ['ru-RU'] });
        pages = timedPages();
      });
      after(async () => {
        await browser?.close();
        pages?.remove();
      });
      const timesAt = async (url, options, inBrowser = browser) => {
        const tab = await inBrowser.open(url, WINDOW, options);
        return until(tab, 'the timing script', TIMES_NOTED);
      };

      // Each way's openings, alternated with the plain page's (page-speed.js's alternate()).
      const open = {
        single: () => {
          const file = (name) => pathToFileURL(join(pages.folder, name)).href;
          return alternate(SPEED_OPENINGS, (which) => timesAt(file(which === 'page' ? 'single.html' : 'plain.html')));
        },
        // Each opening from a server of its own, a new origin, which no service worker or
        // cache of the openings before answers.
        hosted: () => alternate(SPEED_OPENINGS, async (which) => {
          const server = await serveFolder(pages.hosted);
          try {
            return await timesAt(`${server.url}${which === 'page' ? 'index.html' : 'plain.html'}`, { topLevel: true });
          } finally {
            await server.close();
          }
        }),
        // In a profile of its own, kept from tab to tab, where a first opening installed the
        // service worker; then the page with its server gone, the plain page served.
        offline: async () => {
          const profile = mkdtempSync(join(tmpdir(), 'passplot-profile-'));
          const hosted = await serveFolder(pages.hosted);
          const plain = await serveFolder(pages.folder);
          const kept = await engine.launch({ languages: ['ru-RU'], profile });
          try {
            const tab = await kept.open(`${hosted.url}index.html`, WINDOW, { topLevel: true });
            await until(tab, 'the service worker', () => navigator.serviceWorker.controller !== null);
            await hosted.close();
            return await alternate(SPEED_OPENINGS, (which) =>
              timesAt(which === 'page' ? `${hosted.url}index.html` : `${plain.url}plain.html`, { topLevel: true }, kept));
          } finally {
            await kept.close();
            await plain.close();
            await hosted.close();
            rmSync(profile, { recursive: true, force: true });
          }
        },
      };
      // Each way measured once, for its figures and its limits both.
      const measured = {};
      const measure = (way) => {
        measured[way] ??= open[way]().then((found) => ratios(found, SPEED_WAYS[way]));
        return measured[way];
      };

      for (const way of Object.keys(SPEED_WAYS)) {
        check(`timings: ${SPEED_WAYS[way]}, drawn and a click at once computed, as ratios to the plain page`, async (t) => {
          const line = `figure: ${engine.name}: ${(await measure(way)).line}`;
          console.log(line);
          t.diagnostic(line);
        });
        for (const figure of Object.keys(SPEED_LIMITS)) {
          check(speedTitle(way, figure), async () => {
            const found = await measure(way);
            assert.ok(found[figure] <= SPEED_LIMITS[figure], `${engine.name}: ${found.line}`);
          });
        }
      }
    });

    check(REOPENED, async () => {
      const profile = mkdtempSync(join(tmpdir(), 'passplot-profile-'));
      const server = await serveFolder(hostedFolder);
      const url = `${server.url}index.html`;
      try {
        let browser = await engine.launch({ languages: ['ru-RU'], profile });
        try {
          const tab = await openWindow(browser, url, WINDOW, { topLevel: true });
          await until(tab, 'the service worker', () => navigator.serviceWorker.controller !== null);
        } finally {
          await browser.close();
          await server.close();
        }
        browser = await engine.launch({ languages: ['ru-RU'], profile });
        try {
          const tab = await openWindow(browser, url, WINDOW, { topLevel: true });
          await tab.click('#Button1');
          await expectResults(tab, RESULTS_OF_DEFAULTS);
        } finally {
          await browser.close();
        }
      } finally {
        rmSync(profile, { recursive: true, force: true });
      }
    });

    check(UPDATED, async () => {
      const next = nextVersion();
      const server = await serveFolder(hostedFolder, { headers: HOST_HEADERS });
      // A profile kept between the tabs, as a phone's browser keeps its service workers.
      const profile = mkdtempSync(join(tmpdir(), 'passplot-profile-'));
      const browser = await engine.launch({ languages: ['ru-RU'], profile });
      // The page shows version wanted and keeps its cache alone; a reload the page makes itself
      // may be under way, which fails an evaluation: it is tried again.
      const shows = async (tab, wanted) => {
        const what = `version ${wanted} and its cache alone`;
        for (let i = 0; i < 200; i += 1) {
          const state = await tab.evaluate(() => caches.keys().then((names) =>
            [document.querySelector('meta[name="version"]')?.content, names])).catch(() => null);
          if (state && state[0] === wanted && state[1].length === 1 && state[1][0].startsWith(`passplot-${wanted}-`)) return;
          if (i === 199) throw new Error(`${what}: not after 10 s (last ${JSON.stringify(state)})`);
          await sleep(50);
        }
      };
      const indexAsked = () => server.requests.filter((path) => path === '/index.html').length;
      const computes = async (tab) => {
        await until(tab, 'the window', () => document.getElementById('Button1') !== null && document.documentElement.dataset.core);
        await tab.click('#Button1');
        await expectResults(tab, RESULTS_OF_DEFAULTS);
      };
      try {
        let tab = await openWindow(browser, server.url, WINDOW, { topLevel: true });
        await until(tab, 'the service worker', () => navigator.serviceWorker.controller !== null);
        await shows(tab, version);
        // Cut off half-way: the old version stays, offline too.
        server.serve(next.folder);
        server.cutHalfway('index.html');
        const asked = indexAsked();
        tab = await openWindow(browser, server.url, WINDOW, { topLevel: true });
        for (let i = 0; i < 200 && indexAsked() === asked; i += 1) await sleep(50);
        assert.ok(indexAsked() > asked, 'the next version\'s worker asked for its files');
        // Its install fails once the cut is seen; nothing of it is to stay.
        await sleep(1000);
        await shows(tab, version);
        server.serve(null);
        await tab.reload();
        await computes(tab);
        await shows(tab, version);
        // The whole of it: taken on the first opening online, and then offline.
        server.serve(next.folder);
        server.cutHalfway(null);
        tab = await openWindow(browser, server.url, WINDOW, { topLevel: true });
        await shows(tab, next.version);
        server.serve(null);
        await tab.reload();
        await computes(tab);
        await shows(tab, next.version);
      } finally {
        await browser.close();
        await server.close();
        next.remove();
        rmSync(profile, { recursive: true, force: true });
      }
    });

    for (const { languages, separator, other, clock } of LANGUAGES) {
      const named = languages.join(', ');
      describe(`the browser's languages ${named}`, () => {
        let browser;
        before(async () => { browser = await engine.launch({ languages }); });
        after(() => browser?.close());

        check(separatorsTitle(languages), async () => {
          const tab = await openWindow(browser, singleFileUrl, WINDOW);
          const listed = await tab.evaluate(() => [...navigator.languages]);
          assert.deepEqual(listed.slice(0, languages.length), languages, 'the languages the browser lists');
          await typeInto(tab, 'Edit7', ['2', '0', separator, '0']);
          await tab.click('#Button1');
          await expectResults(tab, ['9', '44', '16', '10', '11', '15', '-36', '126']);
          assert.equal(await errorBoxOpen(tab), false);
          await typeInto(tab, 'Edit6', ['1', '4']);
          await typeInto(tab, 'Edit7', ['2', '0', other, '0']);
          await tab.click('#Button1');
          await until(tab, 'the error box', () => document.getElementById('error-box').open);
          assert.equal(await tab.evaluate(() => document.getElementById('error-message').textContent),
            `'20${other}0' is not a valid floating point value.`);
          await expectResults(tab, ['10', '44', '12', '10', '11', '15', '-36', '126']);
        });

        if (!clock) return;

        check(`${named}: the time fields typed with keys in the ${clock.hours}-hour control: 23:58 to 00:00`, async () => {
          const tab = await openWindow(browser, singleFileUrl, WINDOW);
          await typeInto(tab, 'TimeEdit1', clock.first);
          await typeInto(tab, 'TimeEdit2', clock.second);
          assert.deepEqual(await tab.evaluate(() => [1, 2].map((n) => document.getElementById(`TimeEdit${n}`).value)),
            ACROSS_MIDNIGHT.times);
          await tab.click('#Button1');
          await expectResults(tab, ACROSS_MIDNIGHT.results);
        });

        // The times of the day as the control draws them: a field's ink ends where that of the
        // same control with all the room it asks for ends. The hours of two digits in either
        // clock, before and after noon (the digits of a font for the screen are all as wide).
        const hours = [0, 10, 11, 12, 20, 22, 23, 9];
        for (const size of SIZES) {
          check(`${named}: the widest times of the day whole in the time fields at ${size.width} x ${size.height}`, async () => {
            const tab = await openWindow(browser, singleFileUrl, size);
            const cut = [];
            for (let i = 0; i < hours.length; i += 2) {
              const times = hours.slice(i, i + 2).map((hour) => `${String(hour).padStart(2, '0')}:58`);
              const inks = [];
              let wholeWidths;
              for (const width of ['', 'max-content']) {
                // Drawn over the caption beside it, where it is wider than its place.
                const boxes = await tab.evaluate((values, w) => values.map((value, n) => {
                  const field = document.getElementById(`TimeEdit${n + 1}`);
                  field.value = value;
                  field.style.width = w;
                  field.style.zIndex = w ? '1' : '';
                  const { x, y, width: boxWidth, height } = field.getBoundingClientRect();
                  return { x, y, width: boxWidth, height };
                }), times, width);
                const png = await tab.screenshot();
                inks.push(boxes.map((box) => inkColumns(png, box)));
                wholeWidths = boxes.map((box) => Math.round(box.width));
              }
              for (const [n, time] of times.entries()) {
                const [field, whole] = [inks[0][n], inks[1][n]];
                // A picture with no room after the ink of the whole time is no picture of it.
                assert.ok(whole && whole.last < wholeWidths[n] - 2, `${time} drawn with room after it`);
                if (!field || field.last < whole.last - 1) cut.push(`${time}: ink to ${field?.last}, whole to ${whole.last}`);
              }
            }
            assert.deepEqual(cut, []);
          });
        }

        // The text's size is chosen for the widest hour of the control's format: in fields
        // narrowed to less than the widest hour needs at the window's size, but more than the
        // narrowest, every hour of the day fits at the size the page then chooses. (Where the
        // engine sizes its control by the format alone, every hour measures the same.)
        check(`${named}: every hour fits time fields narrowed below the widest hour's width`, async () => {
          const tab = await openWindow(browser, singleFileUrl, WINDOW);
          const measure = (size) => tab.evaluate((fontSize) => {
            const field = document.getElementById('TimeEdit1');
            return Array.from({ length: 24 }, (_, hour) => {
              const probe = field.cloneNode();
              probe.removeAttribute('id');
              probe.style.width = 'max-content';
              probe.style.visibility = 'hidden';
              probe.style.fontSize = fontSize;
              probe.value = `${String(hour).padStart(2, '0')}:58`;
              field.after(probe);
              const { width } = probe.getBoundingClientRect();
              probe.remove();
              return width;
            });
          }, size);
          const atWindowSize = await measure('1em');
          const room = Math.max(Math.min(...atWindowSize), 0.95 * Math.max(...atWindowSize));
          const sizes = await tab.evaluate((width) => {
            const fields = [1, 2].map((n) => document.getElementById(`TimeEdit${n}`));
            for (const field of fields) field.style.width = `${width}px`;
            // What the page does when a font has loaded: it fits everything again.
            document.fonts.dispatchEvent(new Event('loadingdone'));
            return fields.map((field) => getComputedStyle(field).fontSize);
          }, room);
          assert.equal(sizes[1], sizes[0], 'both fields alike');
          const over = (await measure(sizes[0])).flatMap((width, hour) => (width > room + 0.01 ? [`${hour}:58 ${width.toFixed(1)} px`] : []));
          assert.deepEqual(over, [], `at ${sizes[0]} in ${room.toFixed(1)} px (at the window's size ${Math.min(...atWindowSize).toFixed(1)} to ${Math.max(...atWindowSize).toFixed(1)} px)`);
        });

        for (const size of [WINDOW, PHONE]) {
          check(`${named}: a screenshot at ${size.width} x ${size.height} after a click`, async () => {
            const tab = await openWindow(browser, singleFileUrl, size);
            await tab.click('#Button1');
            await expectResults(tab, RESULTS_OF_DEFAULTS);
            mkdirSync(screenshots, { recursive: true });
            writeFileSync(join(screenshots, `${engine.name}-${languages.join('+')}-${size.width}x${size.height}.png`), await tab.screenshot());
          });
        }
      });
    }
  });
}
