// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the window from its definition (layout.json): every control at its x, y, width and
// height inside its parent, with its text or value, the caption that names each field, the
// name a screen reader gives each result, and the Tab order.

// Where each kind of control comes from.
const MAKE = {
  panel: () => document.createElement('div'),
  label: (control) => withText(document.createElement(control.buddy ? 'label' : 'span'), control),
  result: (control) => withText(document.createElement('output'), control),
  edit: (control) => {
    const input = document.createElement('input');
    input.type = 'text';
    // A full keyboard: a number here may have a sign, a separator, an exponent and spaces,
    // which no numeric or decimal keypad of a phone offers all of.
    input.inputMode = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('autocorrect', 'off');
    input.value = control.text;
    return input;
  },
  time: (control) => {
    const input = document.createElement('input');
    input.type = 'time';
    input.step = '60';  // hours and minutes only
    input.required = true;
    input.value = control.value;
    return input;
  },
  button: (control) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = control.text;
    return button;
  },
};

// A caption or a result keeps its text in an inner box, which fit.js sizes to the label.
function withText(element, control) {
  const text = document.createElement('span');
  text.className = 'text';
  text.textContent = control.text;
  element.append(text);
  return element;
}

// Creates the controls of layout inside form; returns them by name.
export function buildWindow(layout, form) {
  const controls = new Map([[layout.name, form]]);
  for (const control of layout.controls) {
    const element = MAKE[control.kind](control);
    element.id = control.name;
    element.classList.add('control', control.kind);
    for (const [property, value] of Object.entries({ x: control.x, y: control.y, w: control.width, h: control.height })) {
      element.style.setProperty(`--${property}`, value);
    }
    controls.get(control.parent).append(element);
    controls.set(control.name, element);
  }
  for (const control of layout.controls) {
    const element = controls.get(control.name);
    if (control.buddy) element.htmlFor = control.buddy;
    if (control.accessibleName && control.kind === 'result') nameResult(element, control.accessibleName);
    else if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
  }
  cycleTab(form, layout.tabOrder.map((name) => controls.get(name)));
  return controls;
}

// A result is read as its name and its number ("Курс цели 16"): named by a hidden text and by
// its own text box (not by itself, which Firefox reads as no text). It is not a live region of
// its own; the page announces the changes of a click once.
function nameResult(output, name) {
  const hidden = document.createElement('span');
  hidden.id = `${output.id}-name`;
  hidden.hidden = true;
  hidden.textContent = name;
  output.before(hidden);
  const text = output.querySelector('.text');
  text.id = `${output.id}-text`;
  output.setAttribute('aria-labelledby', `${hidden.id} ${text.id}`);
  output.setAttribute('aria-live', 'off');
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
