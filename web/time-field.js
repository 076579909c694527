// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A time field (<input type="time" step="60">) as a time of day in whole minutes. The browser
// shows it in its own time format and steps the hour and the minute each within its range,
// without carrying into the other.

const MINUTES_PER_DAY = 24 * 60;

// The field's time as the minute of the day: 16:39 -> 999. A field the user has emptied (a part
// deleted) still holds the last time it showed.
function minuteOf(field) {
  const [hours, minutes] = (field.value || field.dataset.last).split(':').map(Number);
  return hours * 60 + minutes;
}

// The field's time as the core takes it, a fraction of a day: 16:39 -> 999 / 1440.
export function dayFraction(field) {
  return minuteOf(field) / MINUTES_PER_DAY;
}

// Keeps field holding a time: what the user sets is remembered, and a field left empty shows
// the last time again.
export function keepATime(field) {
  field.dataset.last = field.value;
  field.addEventListener('input', () => {
    if (field.value) field.dataset.last = field.value;
  });
  field.addEventListener('blur', () => {
    if (!field.value) field.value = field.dataset.last;
  });
}
