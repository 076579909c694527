// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: builds the window, sets the observation times, and on a click of the calculate
// button has the core read the fields and write the results.

import { EDITS, RESULT_LABELS, TIME_EDITS, loadCore } from './core.js';
import { showError } from './error-box.js';
import { fitTexts, keepFitted } from './fit.js';
import { browserLanguage } from './language.js';
import { dayFraction, keepATime, minuteOf, minuteOfDay, setMinute } from './time-field.js';
import { buildWindow } from './window.js';

// The separator of the browser's language: "." in en-US, "," in ru-RU. Read at the first click,
// not before the window is drawn: the browser takes some 20 ms to load a language's number
// formats.
let decimalSeparator = null;
const separatorOf = (language) => new Intl.NumberFormat(language)
  .formatToParts(0.5)
  .find((part) => part.type === 'decimal').value;

// The core compiles while the window is built and drawn; until it is ready, a click waits for it.
const coreReady = loadCore();
let core = null;
coreReady.then((loaded) => {
  core = loaded;
  document.documentElement.dataset.core = loaded.kind;
});

// The window's definition: inside the page where the page is one file (web/build.py), which
// may fetch nothing, else beside it.
const inlineLayout = document.getElementById('passplot-layout');
const layout = inlineLayout
  ? JSON.parse(inlineLayout.textContent)
  : await fetch(new URL('layout.json', import.meta.url)).then((response) => response.json());
document.title = layout.title;

const controls = buildWindow(layout, document.getElementById(layout.name));
const [TimeEdit1, TimeEdit2] = TIME_EDITS.map((name) => controls.get(name));
const results = RESULT_LABELS.map((name) => controls.get(name));
const announcer = document.getElementById('announcer');
const errorBox = document.getElementById('error-box');

// The results the click in progress has written, in the order it wrote them.
let written = [];

// The window as the core sees it.
const form = {
  editText: (i) => controls.get(EDITS[i]).value,
  timeValue: (i) => dayFraction(controls.get(TIME_EDITS[i])),
  setLabelText: (i, text) => {
    const label = results[i];
    label.querySelector('.text').textContent = text;
    written.push(label);
  },
};

// The first observation at the current minute, the second two minutes on (past midnight too).
function FormCreate() {
  setMinute(TimeEdit1, minuteOfDay(new Date()));
  setMinute(TimeEdit2, minuteOfDay(new Date()));
  setMinute(TimeEdit2, minuteOf(TimeEdit2) + 2);
}

function Button1Click() {
  if (core === null) {
    coreReady.then(Button1Click);
    return;
  }
  const before = new Map(results.map((label) => [label, label.textContent]));
  written = [];
  decimalSeparator ??= separatorOf(browserLanguage);
  const message = core.click(form, decimalSeparator);
  fitTexts([...new Set(written)]);
  announceChanged(before);
  if (message !== null) showError(errorBox, message);
}

// Each result whose text the click changed, by its name and number, once, in the order the
// click wrote them. Nothing when nothing changed.
function announceChanged(before) {
  const changed = [...new Set(written)].filter((label) => label.textContent !== before.get(label));
  announcer.replaceChildren(...changed.map((label) => {
    const line = document.createElement('div');
    line.textContent = `${document.getElementById(`${label.id}-name`).textContent} ${label.textContent}`;
    return line;
  }));
}

keepATime(TimeEdit1);
keepATime(TimeEdit2);
FormCreate();
keepFitted(controls.get(layout.name));
controls.get('Button1').addEventListener('click', Button1Click);
