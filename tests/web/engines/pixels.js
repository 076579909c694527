// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a picture has ink: the columns of its dark pixels (text drawn in black), read through
// ImageMagick's convert.

import { execFileSync } from 'node:child_process';

// The first and last column of png with a pixel darker than half grey, or null when none has.
export function inkColumns(png) {
  const width = png.readUInt32BE(16);  // the IHDR chunk, right after the signature
  const gray = execFileSync('convert', ['png:-', '-colorspace', 'gray', '-depth', '8', 'gray:-'], { input: png });
  let first = null;
  let last = null;
  for (let i = 0; i < gray.length; i += 1) {
    if (gray[i] >= 128) continue;
    const column = i % width;
    if (first === null || column < first) first = column;
    if (last === null || column > last) last = column;
  }
  return first === null ? null : { first, last };
}
