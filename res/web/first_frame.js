// The calculator's first frame, drawn before the program runs: the window written into the page
// at build time (#vn-first-frame) stands laid out by the page's own style, a window centred in
// the page or a phone's sheet, in the units the template font has where the page's font list
// resolves as it does in Debian's chromium; this script only picks the sheet where the screen
// is narrow (the frame's data-sheet query) and shows the frame: nothing is measured or placed
// before the frame is drawn. Once the backend's script is there, it lays the frame out again
// where the page's own measures differ (first_frame_layout.js). The frame's fields take typing
// at once; a press of its default button (a click, Enter, a phone keyboard's Go) is kept for
// the program, which takes the window over with its texts, its focus and that press
// (varnodel_web.js). The program's scripts (the main element's data-program, in order; the page
// preloads them) are started once the frame is on screen.
'use strict';

(() => {
  // The program's WebAssembly (its bytes as the page preloads them) is compiled while its
  // scripts load; start.js instantiates it.
  const loadProgram = () => {
    if (typeof WebAssembly === 'object' && WebAssembly.compileStreaming) {
      globalThis.varnodelCompiled = WebAssembly.compileStreaming(fetch('varnodel.wasm'));
      globalThis.varnodelCompiled.catch(() => {});
    }
    for (const name of document.getElementById('varnodel').dataset.program.split(' ')) {
      const script = document.createElement('script');
      script.src = name;
      script.async = false;
      document.head.append(script);
    }
  };
  // After the next frame (its animation frame callbacks run before it is drawn, a task after
  // it), and never before the whole page is there: the program's scripts find it whole.
  requestAnimationFrame(() => setTimeout(() => {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', loadProgram);
    } else {
      loadProgram();
    }
  }, 0));
  const frame = document.getElementById('vn-first-frame');
  if (frame === null) return;
  const client = frame.querySelector('.vn-client');
  // A window is centred by the page's style (vn-centred) until the page places it; a sheet
  // fills the screen.
  if (matchMedia(frame.dataset.sheet).matches) frame.classList.replace('vn-centred', 'vn-sheet');
  // Its default button has the focus as the page draws it (autofocus: focusing it here would
  // lay the page out before it is drawn). A press of it is kept at its click (Enter in a field
  // clicks it too) and goes no further: a form's submission would lay out a page that may not
  // have been drawn yet.
  // What the program reads and writes of the frame to answer a kept press as soon as it is
  // loaded, before its window is made (start.js): the fields by control id. An answered field
  // keeps what it held before, which the window takes over in its place to answer the press
  // itself (varnodel_web.js).
  const fieldOf = (id) => client.querySelector(`[data-id="${id}"] input`);
  globalThis.VarnodelFirstFrame = {
    pressed: () => frame.isConnected && frame.dataset.pressed === 'true',
    text: (id) => fieldOf(id)?.value ?? '',
    answer: (id, text) => {
      const field = fieldOf(id);
      if (field === null) return;
      field.dataset.before = field.value;
      field.dataset.answer = text;
      field.value = text;
    },
  };
  const keep = (event) => {
    event.preventDefault();
    frame.dataset.pressed = 'true';
  };
  client.querySelector('button[type=submit]')?.addEventListener('click', keep);
  client.addEventListener('submit', keep);
  frame.hidden = false;
})();
