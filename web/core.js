// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculation behind the page: the C++ core built to WebAssembly (passplot-core.js with its
// .wasm, emscripten's MODULARIZE=1 EXPORT_ES6=1 module), the page's one calculator. Its click
//
//   click(form, decimalSeparator) -> null | string
//
// runs the calculate button's work over `form`:
//   form.editText(i)         the text of Edit1..Edit7 (i = 0..6), exactly as typed
//   form.timeValue(i)        the time of TimeEdit1, TimeEdit2 (i = 0, 1) as a fraction of a day,
//                            0 <= t < 1, in whole minutes: 16:39 -> 999 / 1440
//   form.setLabelText(i, s)  replaces the text of the result label i, in the order of
//                            RESULT_LABELS below
// It reads Edit1..Edit4, TimeEdit2, TimeEdit1, Edit5, Edit6, writes Label12, Label14, Label8,
// Label10, reads Edit7, writes Label20, Label21, Label17, Label18. It returns null when every
// field was a number, else the message for the first field that was not, at the point it was
// read ("'x' is not a valid floating point value"); the labels written before keep their texts.
// decimalSeparator is the separator of the browser's language: "." or ",".

// The fields and labels by the index the core uses for them.
export const EDITS = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7'];
export const TIME_EDITS = ['TimeEdit1', 'TimeEdit2'];
export const RESULT_LABELS = [
  'Label8', 'Label10', 'Label12', 'Label14', 'Label17', 'Label18', 'Label20', 'Label21',
];

// Where the page is one file (web/build.py), the WebAssembly is inside it, gzip-compressed in
// base64: compiled here as it is unpacked (streamed), and handed to the core, which then
// fetches nothing. Elsewhere the core fetches its .wasm and compiles it as it arrives.
async function inlineWebAssembly() {
  const element = document.getElementById('passplot-core-wasm');
  if (!element) return {};
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  const stream = new Response(bytes).body.pipeThrough(new DecompressionStream('gzip'));
  const compiled = await WebAssembly.compileStreaming(
    new Response(stream, { headers: { 'Content-Type': 'application/wasm' } }));
  let refuse;
  const refused = new Promise((_, reject) => { refuse = reject; });
  return {
    refused,
    options: {
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), refuse);
        return {};
      },
    },
  };
}

async function load() {
  const [{ default: createCore }, inline] = await Promise.all([import('./passplot-core.js'), inlineWebAssembly()]);
  const made = createCore(inline.options ?? {});
  const core = await (inline.refused ? Promise.race([made, inline.refused]) : made);
  return { click: (form, decimalSeparator) => core.click(form, decimalSeparator) };
}

let loading = null;

// The core, ready to click: compiled once, however often it is asked for. Rejects where the
// core cannot be loaded or compiled here (a file missing or damaged, no WebAssembly).
export function loadCore() {
  loading ??= load();
  return loading;
}
