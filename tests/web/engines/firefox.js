// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi (puppeteer-core
// downloads no browser), with classic scrollbars, which take room as on a desktop without
// overlay scrollbars. The results are found through BiDi's accessibility locator.

import puppeteer from 'puppeteer-core';
import { isLanguageTag, posixLocale } from './languages.js';

export const name = 'firefox';

// launch({ languages, profile }): languages as the browser lists them, profile a folder kept
// between launches (else a new profile each time).
export async function launch({ languages, profile }) {
  const [first] = languages;
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    protocol: 'webDriverBiDi',
    headless: true,
    userDataDir: profile,
    env: { ...process.env, LANG: isLanguageTag(first) ? posixLocale(first) : 'C.UTF-8', TZ: 'UTC' },
    extraPrefsFirefox: {
      'intl.accept_languages': languages.join(','),
      // Firefox's own language (its time fields' format among it), where its language pack is
      // installed (firefox-esr-l10n-*); else its own English.
      'intl.locale.requested': isLanguageTag(first) ? first : 'en-US',
      'widget.gtk.overlay-scrollbars.enabled': false,
      'widget.non-native-theme.scrollbar.style': 0,
    },
  });
  let page = null;
  return {
    async open(url, { width, height }) {
      if (page) await page.close();
      page = await browser.newPage();
      const messages = [];
      page.on('console', (message) => {
        if (['error', 'warn'].includes(message.type())) messages.push(`${message.type()}: ${message.text()}`);
      });
      page.on('pageerror', (error) => messages.push(`script error: ${error}`));
      // The console of BiDi carries no refusal by the Content-Security-Policy: the page's own
      // event does.
      await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation', (event) => {
          console.error(`Content-Security-Policy: ${event.effectiveDirective} refused ${event.blockedURI}`);
        });
      });
      await page.setViewport({ width, height });
      await page.goto(url);
      return tabOf(page, messages);
    },
    close: () => browser.close(),
  };
}

const tabOf = (page, messages) => ({
  evaluate: (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`),
  click: (selector) => page.click(selector),
  keys: async (keys) => {
    for (const key of keys) await page.keyboard.press(key === 'Space' ? ' ' : key);
  },
  async byRole(role, name) {
    const found = await page.$$(`::-p-aria(${name === null ? "" : `[name=${JSON.stringify(name)}]`}${role === null ? "" : `[role=${JSON.stringify(role)}]`})`);
    return found.length === 1 ? found[0].evaluate((element) => element.id) : null;
  },
  async screenshot(selector) {
    const target = selector ? await page.$(selector) : page;
    return Buffer.from(await target.screenshot());
  },
  messages: () => [...messages],
  reload: () => page.reload(),
});
