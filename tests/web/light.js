// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// How bright the page is drawn and how its texts stand out: relative luminance (sRGB made
// linear, L = 0.2126 R + 0.7152 G + 0.0722 B; white is 1), the brightest pixel of a screenshot,
// and the contrast of a text with its background.

// Each palette with the most its brightest pixel may have, as a share of day's white, and the
// light reflected off the screen that the contrast formula adds to both colours: the web's
// 0.05 by day and at dusk; at night, where nothing may be as bright as that, 5% of it, as dim
// as the screen is.
export const PALETTES = [
  { name: 'day', ceiling: 1, flare: 0.05 },
  { name: 'dusk', ceiling: 0.3, flare: 0.05 },
  { name: 'night', ceiling: 0.05, flare: 0.0025 },
];
export const LEGIBLE = 4.5;

// An sRGB channel, 0 to 255, as linear light, 0 to 1.
const linear = (channel) => {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
};
const LINEAR = Array.from({ length: 256 }, (_, channel) => linear(channel));

export const luminance = ([r, g, b]) => 0.2126 * LINEAR[r] + 0.7152 * LINEAR[g] + 0.0722 * LINEAR[b];

// (L1 + flare) / (L2 + flare), the lighter of the two colours above.
export function contrast(a, b, flare) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + flare) / (dark + flare);
}

// A computed CSS colour, "rgb(143, 143, 143)" or "rgba(0, 0, 0, 0)", as [r, g, b, alpha].
export function rgb(text) {
  const [r, g, b, alpha = 1] = text.match(/[\d.]+/g).map(Number);
  return [r, g, b, alpha];
}

export const hex = ([r, g, b]) => `#${[r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('')}`;

// The pixels of a PNG screenshot: { width, height, data }, data RGBA, 4 bytes a pixel, row by
// row. The PNG is decoded by the browser, in a blank page of its own, as it is: no colour
// conversion.
export async function pixelsOf(browser, png) {
  const page = await browser.newPage();
  try {
    const { width, height, pixels } = await page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return { width: image.width, height: image.height, pixels: btoa(text) };
    }, png.toString('base64'));
    return { width, height, data: Buffer.from(pixels, 'base64') };
  } finally {
    await page.close();
  }
}

// The brightest pixel of a PNG screenshot: { luminance, colour "#rrggbb", x, y }.
export async function brightestPixel(browser, png) {
  const { width, data } = await pixelsOf(browser, png);
  let best = { luminance: -1 };
  for (let i = 0; i < data.length; i += 4) {
    const colour = [data[i], data[i + 1], data[i + 2]];
    const light = luminance(colour);
    if (light > best.luminance) {
      best = { luminance: light, colour: hex(colour), x: (i / 4) % width, y: Math.floor(i / 4 / width) };
    }
  }
  return best;
}
