// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a picture has ink: the columns of its dark pixels (text drawn in black), read through
// ImageMagick's convert.

import { execFileSync } from 'node:child_process';
import { hex, luminance } from '../light.js';

// The first and last column, counted from box.x, with a pixel darker than half grey inside box
// ({ x, y, width, height } in pixels) of png, or null when none has.
export function inkColumns(png, box) {
  const width = png.readUInt32BE(16);  // the IHDR chunk, right after the signature
  const gray = execFileSync('convert', ['png:-', '-colorspace', 'gray', '-depth', '8', 'gray:-'], { input: png });
  const [left, top] = [Math.round(box.x), Math.round(box.y)];
  const [right, bottom] = [Math.round(box.x + box.width), Math.round(box.y + box.height)];
  let first = null;
  let last = null;
  for (let y = top; y < bottom; y += 1) {
    for (let x = left; x < right; x += 1) {
      if (gray[y * width + x] >= 128) continue;
      if (first === null || x < first) first = x;
      if (last === null || x > last) last = x;
    }
  }
  return first === null ? null : { first: first - left, last: last - left };
}

// The brightest pixel of png by relative luminance (light.js): { luminance, colour, x, y }.
export function brightestPixel(png) {
  const width = png.readUInt32BE(16);
  const rgb = execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png });
  let best = { luminance: -1 };
  for (let i = 0; i < rgb.length; i += 3) {
    const colour = [rgb[i], rgb[i + 1], rgb[i + 2]];
    const light = luminance(colour);
    if (light > best.luminance) {
      const pixel = i / 3;
      best = { luminance: light, colour: hex(colour), x: pixel % width, y: Math.floor(pixel / width) };
    }
  }
  return best;
}
