// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A W3C WebDriver client, as small as the tests need: a session's commands over HTTP to a
// driver on 127.0.0.1, each answered by its value or thrown as the driver's error.

// The keys WebDriver names by code points (W3C WebDriver, "Keyboard actions").
export const KEYS = {
  Enter: '\uE007', Space: ' ', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003', ArrowUp: '\uE013',
};

// The element reference in a WebDriver answer.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverSession {
  // Opens a session at the driver of url with capabilities; resolves to the session.
  static async open(url, capabilities) {
    const { sessionId } = await request(url, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(`${url}/session/${sessionId}`);
  }

  constructor(base) {
    this.base = base;
  }

  send(method, path, body) {
    return request(this.base, method, path, body);
  }

  navigate(url) {
    return this.send('POST', '/url', { url });
  }

  // Runs fn (a function, or its source) in the page with args; resolves to what it returns or
  // what its promise resolves to, or throws what it throws.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...arguments[0]))
        .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const answer = await this.send('POST', '/execute/async', { script, args: [args] });
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  }

  async find(selector) {
    return (await this.send('POST', '/element', { using: 'css selector', value: selector }))[ELEMENT];
  }

  async findAll(selector) {
    return (await this.send('POST', '/elements', { using: 'css selector', value: selector })).map((e) => e[ELEMENT]);
  }

  async click(selector) {
    return this.send('POST', `/element/${await this.find(selector)}/click`, {});
  }

  // Presses each key in turn (a character, or a name of KEYS), down and up.
  keys(keys) {
    const actions = keys.flatMap((key) => {
      const value = KEYS[key] ?? key;
      return [{ type: 'keyDown', value }, { type: 'keyUp', value }];
    });
    return this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async screenshot(selector) {
    const path = selector ? `/element/${await this.find(selector)}/screenshot` : '/screenshot';
    return Buffer.from(await this.send('GET', path), 'base64');
  }

  close() {
    return this.send('DELETE', '');
  }
}

// A command the driver has not answered in this time has hung (the browser's page with it).
const ANSWER_MS = 120000;

async function request(base, method, path, body) {
  let response;
  try {
    response = await fetch(`${base}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(ANSWER_MS),
    });
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    throw new Error(`WebDriver ${method} ${path}: no answer in ${ANSWER_MS / 1000} s`);
  }
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}
