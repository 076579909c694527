// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop window's table, read from its sources: the window's definition (app/Unit1.cpp)
// and the placements and texts its test holds it to (tests/app/window_test.cpp). Each reader
// returns what it found; the test checks that it found every control, so that a change of the
// sources' form shows as a failure rather than as a shorter table.

import { readFileSync } from 'node:fs';

const source = (path) => readFileSync(new URL(`../../${path}`, import.meta.url), 'utf8');
const names = (list) => list.split(',').map((name) => name.trim().replace(/^"|"$/g, ''));
const text = (literal) => literal.replace(/^QStringLiteral\("|"\)$/g, '').replace(/^"|"$/g, '');

// From the definition: each control's parent, kind, width and text, the rows' order, the Tab
// order, the captions' fields and the accessible names; x and y follow from the rows.
export function definitionTable() {
  const cpp = source('app/Unit1.cpp');
  const [, width, height] = cpp.match(/SetClientSize\((\d+), (\d+)\)/);
  const rowHeight = Number(cpp.match(/kRowHeight = (\d+);/)[1]);
  const controls = new Map();
  const rows = new Map();
  const KINDS = { TTimeEdit: 'time', AddLabel: 'label', AddEdit: 'edit', AddResult: 'result' };
  const call = /(\w+) = (AddLeft<(\w+)>|AddLabel|AddEdit|AddResult)\((\w+), "(\w+)", (\d+)(?:, (QStringLiteral\("[^"]*"\)))?\);/g;
  for (const [, name, how, type, parent, , w, literal] of cpp.matchAll(call)) {
    const row = rows.get(parent) ?? rows.set(parent, []).get(parent);
    const kind = KINDS[type ?? how];
    const x = row.reduce((sum, control) => sum + control.width, 0);
    const control = { name, kind, parent, x, y: 0, width: Number(w), height: rowHeight };
    if (kind === 'label' || kind === 'edit') control.text = text(literal);
    if (kind === 'result') control.text = name;
    row.push(control);
    controls.set(name, control);
  }
  const [, buttonParent] = cpp.match(/Button1 = new TButton\((\w+),/);
  controls.set('Button1', {
    name: 'Button1', kind: 'button', parent: buttonParent, x: 0, y: 0, width: Number(width), height: rowHeight,
    text: text(cpp.match(/Button1->setText\((QStringLiteral\("[^"]*"\))\)/)[1]),
  });
  const [, top, bottom] = cpp.match(/SetRows\(\{([^}]*)\}, \{([^}]*)\}\);/);
  const panels = [
    ...names(top).map((name, i) => ({ name, edge: 'top', y: i * rowHeight })),
    ...names(bottom).map((name, i, all) => ({ name, edge: 'bottom', y: Number(height) - (all.length - i) * rowHeight })),
  ];
  for (const { name, edge, y } of panels) {
    controls.set(name, { name, kind: 'panel', parent: 'Form1', edge, x: 0, y, width: Number(width), height: rowHeight });
  }
  for (const [, label, edit] of cpp.matchAll(/(\w+)->setBuddy\((\w+)\);/g)) controls.get(label).buddy = edit;
  for (const [, name, value] of cpp.matchAll(/(\w+)->setAccessibleName\(([^;]*)\);/g)) {
    const caption = value.match(/^(\w+)->text\(\)$/);
    controls.get(name).accessibleName = caption ? controls.get(caption[1]).text : text(value);
  }
  for (const [, name, hours, minutes] of cpp.matchAll(/(TimeEdit\d)->SetTime\(EncodeTime\((\d+), (\d+)\)\)/g)) {
    controls.get(name).value = `${hours.padStart(2, '0')}:${minutes.padStart(2, '0')}`;
  }
  return {
    title: text(cpp.match(/SetCaption\((QStringLiteral\("[^"]*"\))\)/)[1]),
    width: Number(width),
    height: Number(height),
    controls,
    tabOrder: names(cpp.match(/SetTabOrder\(\{([^}]*)\}\);/)[1]),
  };
}

// From the desktop's test: each control's parent and bounds at 339 x 480, the texts it expects
// each control to open with, and the Tab cycle it presses through.
export function windowTestTable() {
  const cpp = source('tests/app/window_test.cpp');
  const placements = [...cpp.matchAll(/\{"(\w+)", "(\w+)", \{(\d+), (\d+), (\d+), (\d+)\}, \{[\d, ]+\}\},/g)]
    .map(([, name, parent, x, y, width, height]) => ({ name, parent, x: +x, y: +y, width: +width, height: +height }));
  const texts = new Map([...cpp.matchAll(/row\("(\w+)", "\w+", "([^"]*)"\);/g)].map(([, name, value]) => [name, value]));
  const forward = names(cpp.match(/const QStringList forward = \{([^}]*)\};/)[1]);
  return { placements, texts, tabCycle: forward };
}
