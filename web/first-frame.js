// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What comes before the page's script. The window is in the page's HTML and is drawn, and can
// be pressed, before that script has been read; this classic script of the head notes, from the
// start, what passplot.js needs to know of that time:
//   passplotFirstFrame.drawn         resolves once the first frame has been drawn and the tasks
//                                    queued while it was (a click in it) have run (at once in a
//                                    page not shown, which draws none): the core is made ready
//                                    after it, off its path
//   passplotFirstFrame.takeClicks()  the number of clicks of the calculate button until now;
//                                    stops counting (the page's own handler takes over)
// Where the page is one file, its script comes as text (#passplot-script), which is put in as
// a module once the first frame is drawn: nothing of it is compiled or run before that frame.

(() => {
  let clicks = 0;
  const note = (event) => {
    if (event.target instanceof Element && event.target.closest('#Button1')) clicks += 1;
  };
  document.addEventListener('click', note, { capture: true });
  const drawn = new Promise((resolve) => {
    if (document.visibilityState === 'hidden') resolve();
    // The frame's own tasks first, then a task behind those they queued.
    else requestAnimationFrame(() => setTimeout(() => setTimeout(resolve)));
  });
  // The held script is in the page by then: the frame comes after the whole page is read.
  drawn.then(() => {
    const held = document.getElementById('passplot-script');
    if (!held) return;
    const script = document.createElement('script');
    script.type = 'module';
    script.textContent = held.textContent;
    held.replaceWith(script);
  });
  window.passplotFirstFrame = {
    drawn,
    takeClicks() {
      document.removeEventListener('click', note, { capture: true });
      return clicks;
    },
  };
})();
