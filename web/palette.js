// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's palette: day, dusk or night. The address chooses it (?palette=night), else dusk
// where the browser prefers a dark scheme, else day; the palette switch beside the window
// changes it with one touch. The palette is the root's data-palette, whose colours are the rows
// of palette.css; the browser's bar (theme-color) takes the window's colour of the row.
//
// From the keyboard: Shift+F10 or the menu key gives the switch the focus, its arrow keys
// choose, and Escape, Tab or Shift+F10 again give the focus back to where it was.
//
// A classic script of the page's head, run before the body is drawn, so that a page opened at
// night is never drawn bright first. The switch itself comes after the window's first frame.

(() => {
  // In the switch's order: the name in the address, the name shown and heard, and the colour of
  // the browser's bar, the palette's --window (web/look.json's palettes, put in place of the
  // marker when the page is made: web/look.py); so the head reads no style to set the bar.
  const PALETTES = /* @PALETTES@ */ [];
  const root = document.documentElement;
  const darkScheme = matchMedia('(prefers-color-scheme: dark)');
  const named = (name) => PALETTES.some((palette) => palette.name === name);

  // The palette the address or the switch chose; null while the browser's preference decides.
  // An unknown name in the address chooses nothing.
  const asked = new URLSearchParams(location.search).get('palette');
  let chosen = named(asked) ? asked : null;
  const preferred = () => (darkScheme.matches ? 'dusk' : 'day');

  // Draws the page in the palette: its colours, the browser's bar and the switch's choice.
  function apply(name) {
    root.dataset.palette = name;
    const bar = document.querySelector('meta[name="theme-color"]');
    if (bar) bar.content = PALETTES.find((palette) => palette.name === name).bar;
    const choice = document.querySelector(`.palette-switch input[value="${name}"]`);
    if (choice) choice.checked = true;
  }

  apply(chosen ?? preferred());
  darkScheme.addEventListener('change', () => {
    if (chosen === null) apply(preferred());
  });

  // The switch: a group of three radio buttons, each drawn as a button of the window's kind.
  function makeSwitch() {
    const group = document.createElement('div');
    group.className = 'palette-switch';
    group.setAttribute('role', 'radiogroup');
    group.setAttribute('aria-label', 'Палитра');
    group.setAttribute('aria-keyshortcuts', 'Shift+F10');
    for (const { name, label } of PALETTES) {
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'palette';
      radio.value = name;
      radio.checked = name === root.dataset.palette;
      const text = document.createElement('span');
      text.textContent = label;
      const choice = document.createElement('label');
      choice.className = 'palette-choice';
      choice.append(radio, text);
      group.append(choice);
    }
    // The address keeps the choice, so that opening the page again (a reload) keeps it too.
    group.addEventListener('change', (event) => {
      chosen = event.target.value;
      apply(chosen);
      const address = new URL(location.href);
      address.searchParams.set('palette', chosen);
      try {
        history.replaceState(history.state, '', address);
      } catch {
        // A browser that keeps the address of a file as it is: the palette still changes.
      }
    });
    return group;
  }

  // Where the focus was before the switch took it, to give it back.
  function keyboard(group) {
    let before = null;
    document.addEventListener('focusin', (event) => {
      if (!group.contains(event.target)) before = event.target;
    });
    const giveBack = () => {
      if (before?.isConnected) before.focus();
      else document.activeElement.blur();
    };
    document.addEventListener('keydown', (event) => {
      const menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
      const inSwitch = group.contains(event.target);
      if (menuKey && !event.target.closest?.('dialog')) {
        event.preventDefault();
        if (inSwitch) giveBack();
        else group.querySelector(':checked').focus();
      } else if (inSwitch && (event.key === 'Escape' || event.key === 'Tab')) {
        event.preventDefault();
        giveBack();
      }
    });
  }

  // Once the first frame is drawn (web/first-frame.js), which is the window's own: the switch
  // beside it comes in the frame after, and nothing of it is made or laid out before.
  document.addEventListener('DOMContentLoaded', () => window.passplotFirstFrame.drawn.then(() => {
    const group = makeSwitch();
    const room = document.createElement('div');
    room.className = 'palette-room';
    room.append(group);
    // The page's version (web/build.py writes it) below the switch, where there is room.
    const version = document.querySelector('.version');
    if (version) room.append(version);
    document.querySelector('.screen').append(room);
    keyboard(group);
  }));
})();
