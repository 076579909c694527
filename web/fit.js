// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import { widestTimeText } from './time-field.js';

// A label's text drawn whole inside the label's fixed box: broken into lines at spaces, and drawn
// a little smaller where that is what it takes. Only where no size keeps every word whole is a
// word broken inside, so that "-9,22337203685478E18" in a label 48 wide reads as three lines
// rather than as its first digits.
//   "Дистанция расхождения" in 89 x 48: two lines at the window's size
//   "-9,22337203685478E18" in 48 x 48: three lines, smaller, broken inside the number

// The sizes tried, largest first, as shares of the window's text size: below two thirds a text
// is no longer read at a glance.
const SHARES = [12, 11, 10, 9, 8].map((pixels) => pixels / 12);

// Fits the text box (.text) of label to the label.
export function fitText(label) {
  const text = label.querySelector('.text');
  for (const wrap of ['normal', 'anywhere']) {
    text.style.overflowWrap = wrap;
    for (const share of SHARES) {
      text.style.fontSize = `${share}em`;
      if (fits(label, text)) return;
    }
  }
}

// Whether every line lies inside the label: no word overhangs the width, no line is below it.
function fits(label, text) {
  return text.scrollWidth <= text.clientWidth && text.offsetHeight <= label.clientHeight;
}

// Sizes the text of the time fields so that the widest time of the day fits them, both alike:
// the largest of the sizes above, or the smallest, cut, where none does. The browser tells
// nothing of the room its time text takes, so the text is measured apart, with a pixel's gap on
// each side of the hour, the minute and the day half.
export function fitTimes(fields) {
  const canvas = document.createElement('canvas').getContext('2d');
  const style = getComputedStyle(fields[0]);
  const room = fields[0].clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 6;
  const size = parseFloat(getComputedStyle(fields[0].parentElement).fontSize);
  const widthAt = (share) => (text) => {
    canvas.font = `${size * share}px ${style.fontFamily}`;
    return canvas.measureText(text).width;
  };
  const text = widestTimeText(widthAt(1));
  const share = SHARES.find((s) => widthAt(s)(text) <= room) ?? SHARES.at(-1);
  for (const field of fields) field.style.fontSize = `${share}em`;
}

// Fits every label and time field of form now, and again whenever the window's size or its
// fonts change.
export function keepFitted(form) {
  const fitAll = () => {
    form.querySelectorAll('.label, .result').forEach(fitText);
    fitTimes([...form.querySelectorAll('.time')]);
  };
  fitAll();
  new ResizeObserver(fitAll).observe(form);
  document.fonts.ready.then(fitAll);
}
