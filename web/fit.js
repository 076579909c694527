// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Sizes the text of the time fields so that every time of the day fits them as the browser draws
// it in its own time control, both fields alike: the largest of the sizes above, or the
// smallest, cut, where none does. The control's parts (hour, minute, day half, their gaps) are
// the browser's own, in its own time format, and are not measurable inside the field; so a
// hidden copy of the field, as wide as its content asks, is measured at each hour (hh:58, the
// widest minute).
export function fitTimes(fields) {
  const [field] = fields;
  const probe = field.cloneNode();
  probe.removeAttribute('id');
  probe.removeAttribute('aria-label');
  probe.tabIndex = -1;
  probe.inert = true;
  probe.style.width = 'max-content';
  probe.style.visibility = 'hidden';
  field.after(probe);
  const widthAt = (share, time) => {
    probe.style.fontSize = `${share}em`;
    probe.value = time;
    return probe.getBoundingClientRect().width;
  };
  const times = Array.from({ length: 24 }, (_, hour) => `${String(hour).padStart(2, '0')}:58`);
  const widths = times.map((time) => widthAt(SHARES[0], time));
  const widest = times[widths.indexOf(Math.max(...widths))];
  const room = field.getBoundingClientRect().width;
  const share = SHARES.find((s) => widthAt(s, widest) <= room) ?? SHARES.at(-1);
  probe.remove();
  for (const each of fields) each.style.fontSize = `${share}em`;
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
