// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: takes over the window that its HTML draws (with the observation times that
// first-frame.js wrote), and on a click of the calculate button has the core read the fields and
// write the results.

import { EDITS, RESULT_LABELS, TIME_EDITS, loadCore } from './core.js';
import { showError } from './error-box.js';
import { fitTexts, keepFitted } from './fit.js';
import { browserLanguage } from './language.js';
import { dayFraction, keepATime } from './time-field.js';
import { takeOverWindow } from './window.js';

// The separator of the browser's language: "." in en-US, "," in ru-RU. Read once, when a click
// needs it or after the core is warm: the browser takes some 10 ms to load a language's number
// formats the first time.
let decimalSeparator = null;
const separatorOf = (language) => new Intl.NumberFormat(language)
  .formatToParts(0.5)
  .find((part) => part.type === 'decimal').value;
// Texts of digits, signs, spaces and exponents, as every field holds at the start, read the same
// whatever the separator is (no language's separator begins with one of these characters).
const SEPARATOR_FREE = /^[0-9 +\-eE]*$/;
// The separator to hand the core for the fields reading.editText(i) gives: the language's, or,
// while it is unread and no field holds any other character, "." in its stead, which gives the
// same results; so a click on such texts does not wait for the separator to be read.
function separatorFor(reading) {
  const free = (_, i) => SEPARATOR_FREE.test(reading.editText(i));
  if (decimalSeparator === null && EDITS.every(free)) return '.';
  return languageSeparator();
}
const languageSeparator = () => {
  decimalSeparator ??= separatorOf(browserLanguage);
  return decimalSeparator;
};

// What the page says where its core cannot be loaded (no WebAssembly in this browser, a file
// of the page missing or damaged): it computes nothing then, rather than anything else.
const NO_CORE = 'Расчёт невозможен: не загрузилось ядро расчёта (WebAssembly).';

const Form1 = document.querySelector('.screen > .form');
const controls = takeOverWindow(Form1);
const [TimeEdit1, TimeEdit2] = TIME_EDITS.map((name) => controls.get(name));
const results = RESULT_LABELS.map((name) => controls.get(name));
const announcer = document.getElementById('announcer');
const errorBox = document.getElementById('error-box');

// Once the first frame is drawn, off its path, in tasks of their own so that what the browser
// has queued meanwhile (a click, a key) goes first: the core is unpacked and compiled (until it
// is ready, a click waits for it); once it is ready and a click waiting for it has computed, the
// texts are fitted, and the core is warmed.
const nextTask = () => new Promise((resolve) => { setTimeout(resolve); });
const coreReady = window.passplotFirstFrame.drawn.then(loadCore);
let core = null;
let coreMissing = false;
coreReady.then((loaded) => {
  core = loaded;
  return nextTask().then(() => {
    keepFitted(Form1);
    document.documentElement.dataset.core = 'webassembly';
  }).then(warmUp);
}, (error) => {
  coreMissing = true;
  keepFitted(Form1);
  document.documentElement.dataset.core = 'missing';
  console.error('passplot: the WebAssembly core did not load:', error);
  showError(errorBox, NO_CORE);
});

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

// The engines compile or optimise each of the core's functions only at its first calls: a first
// click took WebKit 25-130 ms and Chromium 7 ms, a later one about 1 ms. So the core computes twice
// more on the fields' opening texts, each time in a task of its own, its results dropped
// (nothing on the page changes); then the separator is read. The user's first click is then as
// quick as any.
const opening = {
  editText: (i) => controls.get(EDITS[i]).defaultValue,
  timeValue: form.timeValue,
  setLabelText: () => {},
};
async function warmUp() {
  for (let run = 0; run < 2; run += 1) {
    await nextTask();
    core.click(opening, separatorFor(opening));
  }
  await nextTask();
  languageSeparator();
}

// A click before the core is ready computes once it is; more clicks meanwhile add nothing (the
// same fields give the same results), and none computes where the core is missing.
let waiting = false;

function Button1Click() {
  if (coreMissing) {
    showError(errorBox, NO_CORE);
    return;
  }
  if (core === null) {
    if (!waiting) {
      waiting = true;
      coreReady.then(Button1Click, () => {});
    }
    return;
  }
  waiting = false;
  const before = new Map(results.map((label) => [label, label.textContent]));
  written = [];
  const message = core.click(form, separatorFor(form));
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

// The times first-frame.js wrote, or what the user has set since, are kept.
keepATime(TimeEdit1);
keepATime(TimeEdit2);
controls.get('Button1').addEventListener('click', Button1Click);
// The clicks that came before this script had taken the window over.
if (window.passplotFirstFrame.takeClicks() > 0) Button1Click();
