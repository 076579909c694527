// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What comes before the page's script. The window is in the page's HTML and is drawn, and can
// be pressed, before that script has been read; this classic script of the head notes, from the
// start, what passplot.js needs to know of that time:
//   passplotFirstFrame.drawn         resolves once the first frame that shows the whole window
//                                    has been drawn and the tasks queued while it was (a click in
//                                    it) have run (at once in a page not shown, which draws none):
//                                    the core is made ready after it, off its path
//   passplotFirstFrame.takeClicks()  the number of clicks of the calculate button until now;
//                                    stops counting (the page's own handler takes over)
// Where the page is one file, its script comes as text (#passplot-script), which is put in as
// a module once the first frame is drawn and the whole page read: nothing of it is compiled or
// run before that frame. The observation times (FormCreate) are written here, as soon as the
// time fields are read, so that the first frame shows them.

(() => {
  let clicks = 0;
  const note = (event) => {
    if (event.target instanceof Element && event.target.closest('#Button1')) clicks += 1;
  };
  document.addEventListener('click', note, { capture: true });
  const drawn = new Promise((resolve) => {
    if (document.visibilityState === 'hidden') {
      resolve();
      return;
    }
    // The first frame with the whole window: its last control, the calculate button, parsed (a
    // slow machine may draw a frame while the parser is still in the middle of the window), or
    // the whole page read. Then the frame's own tasks, then a task behind those they queued.
    const frame = () => {
      if (document.getElementById('Button1') || document.readyState !== 'loading') {
        setTimeout(() => setTimeout(resolve));
      } else {
        requestAnimationFrame(frame);
      }
    };
    requestAnimationFrame(frame);
  });
  // The whole page read, the held script with it, however early a frame comes (a page not shown
  // resolves drawn before its body is read).
  const read = new Promise((resolve) => {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => resolve(), { once: true });
    else resolve();
  });
  Promise.all([drawn, read]).then(() => {
    const held = document.getElementById('passplot-script');
    if (!held) return;
    const script = document.createElement('script');
    script.type = 'module';
    script.textContent = held.textContent;
    held.replaceWith(script);
  });
  // FormCreate: the first observation at the current minute, the second two minutes on (past
  // midnight too), written into the fields as the parser inserts them. A page without scripts
  // shows the times its HTML holds.
  const hoursAndMinutes = (minute) => {
    const inDay = minute % (24 * 60);
    const pad = (n) => String(n).padStart(2, '0');
    return `${pad(Math.floor(inDay / 60))}:${pad(inDay % 60)}`;
  };
  new MutationObserver((_, observer) => {
    const [first, second] = ['TimeEdit1', 'TimeEdit2'].map((id) => document.getElementById(id));
    if (!first || !second) return;
    observer.disconnect();
    const now = new Date();
    const minute = now.getHours() * 60 + now.getMinutes();
    first.value = hoursAndMinutes(minute);
    second.value = hoursAndMinutes(minute + 2);
  }).observe(document, { childList: true, subtree: true });
  window.passplotFirstFrame = {
    drawn,
    takeClicks() {
      document.removeEventListener('click', note, { capture: true });
      return clicks;
    },
  };
})();
