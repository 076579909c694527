// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes over the window that web/build.py wrote into the page's HTML from its definition
// (layout.json): every control at its place, with its text or value, the caption that names each
// field and the name a screen reader gives each result are there already, drawn before any
// script has run. What is left to script is the Tab order, kept on the form (data-tab-order).

// The controls of form, by name (form among them), with the Tab order set going.
export function takeOverWindow(form) {
  const controls = new Map([[form.id, form]]);
  for (const element of form.querySelectorAll('.control')) controls.set(element.id, element);
  cycleTab(form, form.dataset.tabOrder.split(' ').map((name) => controls.get(name)));
  return controls;
}

// Tab and Shift+Tab move through order and from its end round to its start, also out of a time
// field at once rather than through its hour and minute. With nothing focused, Tab goes to the
// first and Shift+Tab to the last. Keys pressed elsewhere (in a dialog) are left alone.
function cycleTab(form, order) {
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.target !== document.body && !form.contains(event.target)) return;
    const at = order.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0 ? (event.shiftKey ? order.length - 1 : 0) : (at + step + order.length) % order.length;
    event.preventDefault();
    order[next].focus();
  }, { capture: true });
}
