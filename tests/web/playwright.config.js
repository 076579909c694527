// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Debian's Chromium, headless, served from 127.0.0.1. No browser is downloaded. (The
// checks in every engine, Chromium among them, are engines/, run by node's test runner.)
// Each project is a browser language: Playwright's locale gives the page its language (and so
// its decimal separator), LANGUAGE gives Chromium's own, which its time fields are shown in.

import { availableParallelism } from 'node:os';
import { defineConfig } from '@playwright/test';
import { launchOptions } from './engines/chromium.js';

const port = Number(process.env.PASSPLOT_WEB_PORT ?? 8339);

const inLanguage = (language) => ({ locale: language, launchOptions: launchOptions(language) });

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.js',
  forbidOnly: Boolean(process.env.CI),
  // Half the processors this process may run on, as Playwright's own default would be if it
  // counted those (it counts the machine's): under taskset -c 0,1 on fifteen cores it started
  // seven browsers on two processors, and a table of 43 clicks outran its 30 s.
  workers: Math.max(1, Math.floor(availableParallelism() / 2)),
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: 'chromium',
    headless: true,
    timezoneId: 'UTC',
    viewport: { width: 339, height: 480 },
  },
  projects: [
    { name: 'ru-RU', use: inLanguage('ru-RU'), testIgnore: 'figures.test.js' },
    // A point as the separator and 12-hour times: what depends on the language.
    {
      name: 'en-US',
      use: inLanguage('en-US'),
      testMatch: ['number-grammar.test.js', 'time-fields.test.js', 'screenshots.test.js', 'layout.test.js'],
    },
    // The timings last, when the other tests have ended, so that they do not share the machine
    // with them.
    {
      name: 'figures',
      use: inLanguage('ru-RU'),
      testMatch: 'figures.test.js',
      dependencies: ['ru-RU', 'en-US'],
    },
  ],
  webServer: {
    command: `node server.js ${port}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
  },
});
