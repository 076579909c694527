// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's texts that the page's tests expect, in every engine: its table (layout.json), the
// fields by their captions, the results by their names, and what the results read before and
// after a click.

import { readFileSync } from 'node:fs';

export const layout = JSON.parse(readFileSync(new URL('../../web/layout.json', import.meta.url)));
export const control = (name) => layout.controls.find((c) => c.name === name);
// The text a field opens with: defaultText('Edit1') == '30'.
export const defaultText = (name) => control(name).text;

// The fields by the caption that names them, Edit1 to Edit7.
export const FIELDS = {
  Edit1: 'Пеленг1',
  Edit2: 'Дистанция1',
  Edit3: 'Пеленг2',
  Edit4: 'Дистанция2',
  Edit5: 'Курс мой',
  Edit6: 'Скорость',
  Edit7: 'Дистанция расхождения',
};

// The results in the order the click writes them (Label12, Label14, Label8, Label10, Label20,
// Label21, Label17, Label18), by the name a screen reader reads before the number.
export const RESULTS = [
  'Дистанция расхождения',
  'По пеленгу',
  'Курс цели',
  'Скорость цели',
  'Изменить скорость, первый вариант',
  'Изменить скорость, второй вариант',
  'Изменить курс, первый вариант',
  'Изменить курс, второй вариант',
];
export const BEFORE_ANY_CLICK = ['Label12', 'Label14', 'Label8', 'Label10', 'Label20', 'Label21', 'Label17', 'Label18'];
export const RESULTS_OF_DEFAULTS = ['9', '44', '16', '10', '11', '15', '-36', '126'];
// After a click that fails at Edit7: the first four written, the others as they were.
export const FIRST_FOUR_WRITTEN = [...RESULTS_OF_DEFAULTS.slice(0, 4), ...BEFORE_ANY_CLICK.slice(4)];
// Times on both sides of midnight are not joined: 23:58 to 00:00 is 1438 minutes back.
export const ACROSS_MIDNIGHT = { times: ['23:58', '00:00'], results: ['9', '44', '45', '13', '11', '15', '-36', '126'] };

// The text of a result at any scale: most negative 64-bit integer, in the exponent form.
export const overflowText = (separator) => `-9${separator}22337203685478E18`;
