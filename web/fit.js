// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A label's text drawn whole inside the label's fixed box: broken into lines at spaces, and drawn
// a little smaller where that is what it takes. Only where no size keeps every word whole is a
// word broken inside, so that "-9,22337203685478E18" in a label 48 wide reads as three lines
// rather than as its first digits.
//   "Дистанция расхождения" in 89 x 48: two lines at the window's size
//   "-9,22337203685478E18" in 48 x 48: three lines, smaller, broken inside the number
//
// Every control stands at a fixed place of its own (passplot.css), so one label's size never
// moves another's: the labels are tried together, each try set on all of them before any is
// measured, so that the browser lays the window out once a try rather than once a label.

// The sizes tried, largest first, as shares of the window's text size: below two thirds a text
// is no longer read at a glance. They are web/look.json's textSizes, the window's too, in
// twelfths, put in place of the marker when the page is made (web/look.py).
const SHARES = /* @TEXT_TWELFTHS@ */ [].map((pixels) => pixels / 12);

// The tries in order: each size with words kept whole, then each with words broken inside.
const TRIES = ['normal', 'anywhere'].flatMap((wrap) => SHARES.map((share) => ({ wrap, share })));

// Fits the text box (.text) of each label to its label: the first try under which it fits, else
// the last.
export function fitTexts(labels) {
  let left = labels.map((label) => ({ label, text: label.querySelector('.text') }));
  for (const { wrap, share } of TRIES) {
    for (const { text } of left) {
      text.style.overflowWrap = wrap;
      text.style.fontSize = `${share}em`;
    }
    left = left.filter(({ label, text }) => !fits(label, text));
    if (left.length === 0) return;
  }
}

// Whether every line lies inside the label: no word overhangs the width, no line is below it.
function fits(label, text) {
  return text.scrollWidth <= text.clientWidth && text.offsetHeight <= label.clientHeight;
}

// Sizes the text of the time fields so that every time of the day fits them as the browser draws
// it in its own time control, both fields alike: the largest of the sizes above, or the
// smallest, cut, where none does. The control's parts (hour, minute, day half, their gaps) are
// the browser's own, in its own time format, and are not measurable inside the field; so hidden
// copies of the field, as wide as their content asks, are measured: one at each hour (hh:58,
// the widest minute), then one at each size with the widest of those times.
export function fitTimes(fields) {
  const [field] = fields;
  const widths = (pairs) => {
    const probes = pairs.map(([share, time]) => {
      const probe = field.cloneNode();
      probe.removeAttribute('id');
      probe.removeAttribute('aria-label');
      probe.tabIndex = -1;
      probe.inert = true;
      probe.style.width = 'max-content';
      probe.style.visibility = 'hidden';
      probe.style.fontSize = `${share}em`;
      probe.value = time;
      return probe;
    });
    field.after(...probes);
    const measured = probes.map((probe) => probe.getBoundingClientRect().width);
    for (const probe of probes) probe.remove();
    return measured;
  };
  const times = Array.from({ length: 24 }, (_, hour) => `${String(hour).padStart(2, '0')}:58`);
  const atHours = widths(times.map((time) => [SHARES[0], time]));
  const widest = times[atHours.indexOf(Math.max(...atHours))];
  const room = field.getBoundingClientRect().width;
  const atShares = widths(SHARES.map((share) => [share, widest]));
  const share = SHARES.find((_, i) => atShares[i] <= room) ?? SHARES.at(-1);
  for (const each of fields) each.style.fontSize = `${share}em`;
}

// Fits every label and time field of form now, and again whenever the window's size or its
// fonts change.
export function keepFitted(form) {
  let fitted = null;
  const fitAll = () => {
    fitTexts([...form.querySelectorAll('.label, .result')]);
    fitTimes([...form.querySelectorAll('.time')]);
    const { width, height } = form.getBoundingClientRect();
    fitted = { width, height };
  };
  fitAll();
  // The observer's first report, of the size just fitted, changes nothing.
  new ResizeObserver(([entry]) => {
    const { width, height } = entry.contentRect;
    if (fitted.width !== width || fitted.height !== height) fitAll();
  }).observe(form);
  document.fonts.addEventListener('loadingdone', fitAll);
}
