// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the page is drawn and computes, against the floor: the same controls as plain HTML,
// made here from the same table (layout.json), with the page's own styles and no script. Both
// are opened with the same small timing script first in their head, which notes, from the start
// of the navigation,
//   drawn     the first frame drawn after the calculate button exists;
//   computed  where the button was pressed in that frame (a click at once, as soon as it can be
//             seen): the results of that click written (not in the plain page, which computes
//             nothing).
// Used by the engines' checks (engines/checks.js), which print the figures as ratios.

import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { hostedFolder, singleFile } from './built-page.js';
import { layout } from './window-texts.js';

const web = new URL('../../web/', import.meta.url);

// The timing script; its results are window.passplotTimes. computes: whether a click computes.
const timing = (computes) => `(() => {
  const times = { computes: ${computes} };
  window.passplotTimes = times;
  new MutationObserver((_, observer) => {
    const button = document.getElementById('Button1');
    if (!button) return;
    observer.disconnect();
    times.seen = performance.now();
    requestAnimationFrame(() => { times.frame = performance.now(); setTimeout(() => {
      times.drawn = performance.now();
      const result = document.querySelector('#Label8 .text');
      if (times.computes) {
        new MutationObserver((__, written) => {
          written.disconnect();
          times.computed = performance.now();
        }).observe(result, { childList: true, characterData: true, subtree: true });
      }
      button.click();
    }); });
  }).observe(document, { childList: true, subtree: true });
})();`;

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The window's controls as plain HTML: each kind's element, at its place, with its text.
function plainControl(control, inside) {
  const place = `style="--x:${control.x};--y:${control.y};--w:${control.width};--h:${control.height}"`;
  const open = (tag, extra = '') => `<${tag} id="${control.name}" class="control ${control.kind}" ${place}${extra}>`;
  const text = escape(control.text ?? '');
  switch (control.kind) {
    case 'panel': return `${open('div')}${inside}</div>`;
    case 'label': return `${open('span')}<span class="text">${text}</span></span>`;
    case 'result': return `${open('output')}<span class="text">${text}</span></output>`;
    case 'edit': return open('input', ` type="text" value="${text}"`);
    case 'time': return open('input', ` type="time" step="60" value="${control.value}"`);
    default: return `${open('button', ' type="button"')}${text}</button>`;
  }
}

// The plain page: the window of layout.json, the page's styles, the timing script.
export function plainPage() {
  const inside = new Map();
  for (const control of [...layout.controls].reverse()) {
    const html = plainControl(control, (inside.get(control.name) ?? []).join(''));
    inside.set(control.parent, [html, ...(inside.get(control.parent) ?? [])]);
  }
  const css = ['palette.css', 'passplot.css'].map((name) => readFileSync(new URL(name, web), 'utf8')).join('\n');
  return `<!doctype html>
<html lang="ru">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>${escape(layout.title)}</title>
  <style>${css}</style>
  <script>${timing(false)}</script>
</head>
<body>
  <div class="screen"><div id="${layout.name}" class="form">${inside.get(layout.name).join('')}</div></div>
</body>
</html>
`;
}

// A built page (its HTML) with the timing script first in its head, allowed by its hash.
function timed(html) {
  const script = timing(true);
  const withHash = html.replace(/(script-src )/, `$1${sha256(script)} `);
  if (withHash === html) throw new Error('the page has no script-src to allow the timing script by');
  return withHash.replace('<meta name="viewport"', `<script>${script}</script>\n  <meta name="viewport"`);
}

// A folder of its own with the pages to time: single.html (the single file), plain.html, and
// hosted/ (the hosted folder, with plain.html beside its index.html). remove() deletes it.
export function timedPages() {
  const folder = mkdtempSync(join(tmpdir(), 'passplot-speed-'));
  const plain = plainPage();
  writeFileSync(join(folder, 'single.html'), timed(readFileSync(singleFile, 'utf8')));
  writeFileSync(join(folder, 'plain.html'), plain);
  const hosted = join(folder, 'hosted');
  cpSync(hostedFolder, hosted, { recursive: true });
  writeFileSync(join(hosted, 'index.html'), timed(readFileSync(join(hosted, 'index.html'), 'utf8')));
  writeFileSync(join(hosted, 'plain.html'), plain);
  return { folder, hosted, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opens the two pages alternately, count times each (the page first, then the plain one, then
// the other way round), with open(which) -> { drawn, computed }; resolves to
//   { page: { drawn: [...], computed: [...] }, plain: { drawn: [...] } }.
export async function alternate(count, open) {
  const found = { page: { drawn: [], computed: [] }, plain: { drawn: [] } };
  for (let i = 0; i < count; i += 1) {
    for (const which of i % 2 === 0 ? ['page', 'plain'] : ['plain', 'page']) {
      const times = await open(which);
      found[which].drawn.push(times.drawn);
      if (which === 'page') found.page.computed.push(times.computed);
    }
  }
  return found;
}

// The figures of alternate()'s result as ratios to the plain page's drawn time, and a line.
export function ratios(found, what) {
  const plain = median(found.plain.drawn);
  const drawn = median(found.page.drawn);
  const computed = median(found.page.computed);
  const line = `${what}, medians of ${found.plain.drawn.length}: the plain page drawn at ${plain.toFixed(1)} ms; ` +
    `the page drawn at ${drawn.toFixed(1)} ms (${(drawn / plain).toFixed(2)}×), ` +
    `a click at once computed at ${computed.toFixed(1)} ms (${(computed / plain).toFixed(2)}×)`;
  return { drawn: drawn / plain, computed: computed / plain, line };
}

// What the timing script noted, once it has both (or, in the plain page, drawn).
export const TIMES_NOTED = () => {
  const times = window.passplotTimes;
  return times && times.drawn !== undefined && (!times.computes || times.computed !== undefined) ? times : null;
};
