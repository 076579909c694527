// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the WebAssembly core (see core.js): the same click, the same order of reads
// and writes, the same number grammar and error message, computed in JavaScript doubles. The
// C++ core carries each step in 80-bit extended precision; here only a result that lies within
// a rounding error of a half can come out one apart.

export const kind = 'stand-in';

export default async function createCore() {
  return { click };
}

const DEG_TO_RAD = Math.PI / 180;
const RAD_TO_DEG = 180 / Math.PI;
const MESSAGE_END = "' is not a valid floating point value";

// The result labels by the index the core writes them with.
const [label8, label10, label12, label14, label17, label18, label20, label21] = [0, 1, 2, 3, 4, 5, 6, 7];

class ConversionError extends Error {}

function click(form, decimalSeparator) {
  const read = (i) => number(form.editText(i), decimalSeparator);
  const show = (label, value) => form.setLabelText(label, text(round(value), decimalSeparator));
  try {
    // The two observations: bearings in degrees, distances in tenths of the speed's unit.
    let P1 = read(0);
    let D1 = read(1);
    const P2 = read(2);
    const D2 = read(3);
    let x1 = Math.sin(P1 * DEG_TO_RAD) * D1;
    let y1 = Math.cos(P1 * DEG_TO_RAD) * D1;
    let x2 = Math.sin(P2 * DEG_TO_RAD) * D2;
    let y2 = Math.cos(P2 * DEG_TO_RAD) * D2;

    // The target's relative motion between the observations; the second time is read first.
    const dx = x2 - x1;
    const dy = y2 - y1;
    const s = norm(dx, dy);
    const u = arccos(dx / s);
    const second = form.timeValue(1);
    const first = form.timeValue(0);
    const v = (s / 10) / (observationMinutes(first, second) / 60);

    // From here on P1 and D1 are the own course and speed.
    P1 = read(4);
    D1 = read(5);
    x1 = Math.sin(P1 * DEG_TO_RAD) * D1;
    y1 = Math.cos(P1 * DEG_TO_RAD) * D1;
    x2 = Math.sin(u) * v + x1;
    y2 = Math.cos(u) * v + y1;
    const vCel = norm(x2, y2);
    const uCel = arccos(x2 / vCel);
    const uRasx = 180 - (u * RAD_TO_DEG - P1);
    const dRasx = Math.abs(Math.sin(uRasx * DEG_TO_RAD) * D1);
    const pelengRasx = Math.abs(180 - (uRasx + 90));

    show(label12, dRasx);
    show(label14, pelengRasx);
    show(label8, uCel * RAD_TO_DEG);
    show(label10, vCel);

    const dZad = read(6) / 10;
    show(label20, D1 - dZad);
    show(label21, D1 + dZad);
    show(label17, P1 - arccos(dZad / D1) * RAD_TO_DEG);
    show(label18, arccos(dZad / D1) * RAD_TO_DEG + P1);
    return null;
  } catch (error) {
    if (error instanceof ConversionError) return error.message;
    throw error;
  }
}

// Spaces, a sign, digits with at most one separator, an exponent, spaces. The exponent's digits
// are checked apart, below.
function grammar(separator) {
  const sep = separator.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`^ *([+-]?)((?:\\d+(?:${sep}\\d*)?)|(?:${sep}\\d*))(?:[eE]([+-]?)(\\d+))? *$`);
}

// The largest decimal exponent of a finite 80-bit value, and the first 21 significant digits
// from which a text of that exponent rounds to infinity (2^16384 less half a unit in the last
// place; the digits after them are not looked at).
const EXTENDED_MAX_EXPONENT = 4932;
const EXTENDED_OVERFLOW_DIGITS = '118973149535723176505';

function number(typed, separator) {
  const match = grammar(separator).exec(typed);
  // Exponent digits are read while the exponent is below 500; one more makes the text invalid.
  const exponentDigits = match?.[4]?.replace(/^0+/, '') ?? '';
  if (!match || (exponentDigits.length > 1 && Number(exponentDigits.slice(0, -1)) >= 500)) {
    throw new ConversionError(`'${typed}${MESSAGE_END}`);
  }
  const [, sign, mantissa, exponentSign = ''] = match;
  const [whole, fraction = ''] = mantissa.split(separator);
  const exponent = Number(exponentSign + (exponentDigits || '0'));
  const digits = (whole + fraction).replace(/^0+/, '');
  if (digits === '') return sign === '-' ? -0 : 0;

  // A value beyond the 80-bit range is refused; beyond the double range it is an infinity.
  const leadingZeros = whole.length + fraction.length - digits.length;
  const magnitude = whole.length - 1 - leadingZeros + exponent;  // of the first significant digit
  if (magnitude > EXTENDED_MAX_EXPONENT ||
      (magnitude === EXTENDED_MAX_EXPONENT && digits.slice(0, 21).padEnd(21, '0') >= EXTENDED_OVERFLOW_DIGITS)) {
    throw new ConversionError(`'${typed}${MESSAGE_END}`);
  }
  return Number(`${sign}${whole || '0'}.${fraction}e${exponent}`);
}

// The nearest 64-bit integer, halves to even; NaN, infinities and values outside the range give
// the most negative one.
function round(x) {
  const nearest = roundHalfEven(x);
  if (!Number.isFinite(nearest) || nearest < -(2 ** 63) || nearest >= 2 ** 63) return -(2n ** 63n);
  return BigInt(nearest);
}

// Plain digits below 10^15; from there 15 significant digits, rounded half up, in exponent form.
function text(n, separator) {
  if (n > -(10n ** 15n) && n < 10n ** 15n) return n.toString();
  const [mantissa, exponent] = Number(n).toExponential(14).split('e');
  const [first, rest] = mantissa.replace(/0+$/, '').split('.');
  return `${first}${rest ? separator + rest : ''}E${Number(exponent)}`;
}

function norm(a, b) {
  const m = Math.max(Math.abs(a), Math.abs(b));
  const n = Math.min(Math.abs(a), Math.abs(b));
  return n === 0 ? m : m * Math.sqrt(1 + (n / m) ** 2);
}

function arccos(x) {
  return Math.atan2(Math.sqrt((1 + x) * (1 - x)), x);
}

// The whole minutes between two times of day; a NaN or a difference of a day or more gives 0.
function observationMinutes(first, second) {
  const ms = roundHalfEven(Math.abs(second - first) * 86400000);
  return Number.isFinite(ms) && ms < 86400000 ? Math.floor(ms / 60000) : 0;
}

function roundHalfEven(x) {
  const floor = Math.floor(x);
  const diff = x - floor;
  return diff > 0.5 || (diff === 0.5 && floor % 2 !== 0) ? floor + 1 : floor;
}
