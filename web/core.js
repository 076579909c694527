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

// The core's WebAssembly as a response to compile as it comes. Where the page is one file
// (web/build.py), the bytes are inside it, gzip-compressed in base64, unpacked here as they are
// compiled; elsewhere they are a file beside the page, fetched: the hosted page's head has
// asked for its passplot-core-<hash>.wasm already (web/offline/fetch-core.js), and web/ holds
// passplot-core.wasm.
function webAssemblyResponse() {
  const element = document.getElementById('passplot-core-wasm');
  if (!element) return window.passplotCoreResponse ?? fetch(new URL('passplot-core.wasm', import.meta.url));
  const text = element.textContent.trim();
  let bytes;
  if (Uint8Array.fromBase64) bytes = Uint8Array.fromBase64(text);
  else {
    const binary = atob(text);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  }
  const stream = new Response(bytes).body.pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
}

// The core's module, compiled: as it streams in, or, from a host that does not say it is
// WebAssembly (which streaming compilation refuses), once it is all there.
async function compileWebAssembly() {
  const response = await webAssemblyResponse();
  if (!response.ok) throw new Error(`${response.url}: ${response.status} ${response.statusText}`);
  if (response.headers.get('Content-Type')?.split(';')[0].trim() !== 'application/wasm') {
    return WebAssembly.compile(await response.arrayBuffer());
  }
  return WebAssembly.compileStreaming(response);
}

// Compiles the WebAssembly while the core's script is read, then hands the module to the core,
// which then fetches nothing itself.
async function load() {
  const [{ default: createCore }, compiled] = await Promise.all([import('./passplot-core.js'), compileWebAssembly()]);
  let refuse;
  const refused = new Promise((_, reject) => { refuse = reject; });
  const made = createCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), refuse);
      return {};
    },
  });
  const core = await Promise.race([made, refused]);
  return { click: (form, decimalSeparator) => core.click(form, decimalSeparator) };
}

let loading = null;

// The core, ready to click: compiled once, however often it is asked for. Rejects where the
// core cannot be loaded or compiled here (a file missing or damaged, no WebAssembly).
export function loadCore() {
  loading ??= load();
  return loading;
}
