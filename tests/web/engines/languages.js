// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A browser language as each engine is given it.

// Whether Intl takes language as a tag: 'ru-RU' yes, 'C' no.
export function isLanguageTag(language) {
  try {
    return Intl.getCanonicalLocales(language).length === 1;
  } catch {
    return false;
  }
}

// The C library's locale of a browser language, for LANG: 'ru-RU' -> 'ru_RU.UTF-8', 'C' -> 'C.UTF-8'.
export const posixLocale = (language) => `${language.replace('-', '_')}.UTF-8`;
