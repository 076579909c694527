// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, through Playwright.

import { chromium } from '@playwright/test';
import { isLanguageTag, posixLocale } from './languages.js';

export const name = 'chromium';

// How the page's tests (playwright.config.js) and these checks both launch Chromium: Debian's,
// with its scrollbars shown, taking room, as a desktop shows them (Playwright hides them in
// headless Chromium, where a page that scrolls by a pixel would then pass unseen), and its own
// controls, the time fields among them, in language ('ru-RU'; en-US for one that is no tag).
export const launchOptions = (language) => ({
  executablePath: '/usr/bin/chromium',
  ignoreDefaultArgs: ['--hide-scrollbars'],
  env: { ...process.env, LANGUAGE: posixLocale(isLanguageTag(language) ? language : 'en-US').split('.')[0] },
});

// launch({ languages, profile }): languages as the browser lists them, profile a folder kept
// between launches (else a new profile each time).
export async function launch({ languages, profile }) {
  const [first] = languages;
  const chosen = launchOptions(first);
  const options = { ...chosen, headless: true, env: { ...chosen.env, TZ: 'UTC' } };
  // Playwright gives a page one language, and only a tag; other lists are given by the page's
  // navigator itself, before the page's scripts run.
  const contextOptions = languages.length === 1 && isLanguageTag(first) ? { locale: first } : {};
  const setLanguages = (context) => (contextOptions.locale ? null : context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => Object.freeze([...list]) });
  }, languages));
  if (profile) {
    const context = await chromium.launchPersistentContext(profile, { ...options, ...contextOptions, timezoneId: 'UTC' });
    await setLanguages(context);
    return browserOf(async () => context, async () => context.close(), true);
  }
  const browser = await chromium.launch(options);
  return browserOf(async () => {
    const context = await browser.newContext({ ...contextOptions, timezoneId: 'UTC' });
    await setLanguages(context);
    return context;
  }, () => browser.close(), false);
}

function browserOf(newContext, close, persistent) {
  let current = null;
  return {
    async open(url, { width, height }) {
      if (current && !persistent) await current.context.close();
      const context = await newContext();
      const page = persistent ? (context.pages()[0] ?? await context.newPage()) : await context.newPage();
      const messages = [];
      page.on('console', (message) => {
        if (['error', 'warning'].includes(message.type())) messages.push(`${message.type()}: ${message.text()}`);
      });
      page.on('pageerror', (error) => messages.push(`script error: ${error}`));
      await page.setViewportSize({ width, height });
      await page.goto(url);
      current = { context, page };
      return tabOf(page, messages);
    },
    close,
  };
}

const tabOf = (page, messages) => ({
  evaluate: (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`),
  click: (selector) => page.click(selector),
  keys: async (keys) => {
    for (const key of keys) await page.keyboard.press(key);
  },
  async byRole(role, name) {
    const found = page.getByRole(role, { name, exact: true });
    return (await found.count()) === 1 ? found.getAttribute('id') : null;
  },
  screenshot: (selector) => (selector ? page.locator(selector).screenshot() : page.screenshot()),
  messages: () => [...messages],
  reload: () => page.reload(),
});
