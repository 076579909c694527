// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's layout table (web/layout.json) is the desktop window's: the same controls, places,
// texts, Tab order and names as the window's definition and as the table the desktop's own test
// holds the window to. No browser is needed.

import { expect, test } from '@playwright/test';
import { definitionTable, windowTestTable } from './desktop-table.js';
import { layout } from './support.js';

test('layout.json is the desktop window\'s definition', () => {
  const desktop = definitionTable();
  expect(desktop.controls.size).toBe(39);  // 8 panels, 21 labels, 7 edits, 2 time fields, 1 button
  expect({ title: layout.title, width: layout.width, height: layout.height })
    .toEqual({ title: desktop.title, width: desktop.width, height: desktop.height });
  expect(layout.controls.map((control) => control.name).sort()).toEqual([...desktop.controls.keys()].sort());
  for (const control of layout.controls) expect.soft(control, control.name).toEqual(desktop.controls.get(control.name));
  expect(layout.tabOrder).toEqual(desktop.tabOrder);
});

test('layout.json is the table the desktop window is tested against', () => {
  const tested = windowTestTable();
  expect(tested.placements).toHaveLength(39);
  // In the same order: the rows from the top of the window down, each from its left edge.
  expect(layout.controls.map(({ name, parent, x, y, width, height }) => ({ name, parent, x, y, width, height })))
    .toEqual(tested.placements);
  for (const [name, text] of tested.texts) {
    const control = layout.controls.find((c) => c.name === name);
    expect.soft(control.text ?? '', name).toBe(text);
  }
  expect([...layout.tabOrder, layout.tabOrder[0]]).toEqual(tested.tabCycle);
});
