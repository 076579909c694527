// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the page formats in: the browser's, as far as Intl takes it.

// The language of the page's own texts, where the browser names none that Intl takes.
export const DEFAULT_LANGUAGE = 'ru-RU';

// The first of languages that is a language tag Intl accepts, canonical; else DEFAULT_LANGUAGE.
//   ['ru-RU', 'en-US'] -> 'ru-RU'    ['C', 'en-US'] -> 'en-US'    ['C'] -> 'ru-RU'
//   ['en_US'] -> 'ru-RU'    [] -> 'ru-RU'
// ("C" is what WebKitGTK reports under LANG=C.UTF-8; Intl refuses it with a RangeError.)
export function usableLanguage(languages) {
  for (const language of languages) {
    try {
      const [tag] = Intl.getCanonicalLocales(language);
      if (tag) return tag;
    } catch {
      // Not a language tag: the next one.
    }
  }
  return DEFAULT_LANGUAGE;
}

// The browser's language for Intl, read once: its first language, then the others it lists.
export const browserLanguage = usableLanguage([navigator.language, ...(navigator.languages ?? [])]);
