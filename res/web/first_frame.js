// The calculator's first frame, drawn before the program runs: the window written into the page
// at build time (#vn-first-frame, each box with its places in dialog units) is laid out here,
// before the page's first layout, as a window or a phone's sheet, in the units the template
// font has where the page's font list resolves as it does in Debian's chromium (the frame's
// data-units, by font size, written by the build): nothing is measured before the frame is
// drawn. Once it is on screen the page measures the font's units and lays the frame out again
// only where they differ, and again when the screen turns. Its fields take typing at once; a
// press of its default button (a click, Enter, a phone keyboard's Go) is kept for the program,
// which takes the window over with its texts, its focus and that press (varnodel_web.js). The
// program's scripts (the main element's data-program, in order; the page preloads them) are
// started once the frame is on screen.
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
  const frame = document.getElementById('vn-first-frame');
  // After the next frame (its animation frame callbacks run before it is drawn, a task after
  // it), and never before the whole page is there: the program's scripts find it whole.
  const afterFirstFrame = (then) => requestAnimationFrame(() => setTimeout(() => {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', then);
    } else {
      then();
    }
  }, 0));
  if (frame === null) {
    afterFirstFrame(loadProgram);
    return;
  }
  const client = frame.querySelector('.vn-client');
  const sizeOf = (text) => {
    const [cx, cy] = text.split(' ').map(Number);
    return {cx, cy};
  };
  const placeOf = (text) => {
    const [x, y, cx, cy] = text.split(' ').map(Number);
    return {x, y, cx, cy};
  };
  const templateFont = JSON.parse(frame.dataset.font);
  const wide = sizeOf(frame.dataset.wide);
  const narrow = frame.dataset.narrow ? sizeOf(frame.dataset.narrow) : null;
  const boxes = [...client.querySelectorAll('[data-wide]')];
  // The units by font size in px ("16 10 16": 16 px, 10 across and 16 down).
  const assumedUnits = new Map(frame.dataset.units.split(',').map((entry) => {
    const [px, cx, cy] = entry.trim().split(' ').map(Number);
    return [px, {cx, cy}];
  }));
  // What the page knows before its first layout: the screen from media queries, the font's
  // units as assumed (a size not among them is measured).
  const known = {
    sheet: matchMedia(VarnodelLayout.kNarrowScreenQuery).matches,
    units: (font) => assumedUnits.get(Number(/ ([\d.]+)px /.exec(font)[1])) ||
                     VarnodelLayout.baseUnits(font, client),
    fits: (px) => matchMedia(`(width >= ${px}px)`).matches,
  };
  let laidOut = '';
  const shape = (layout) => {
    if (layout.key === laidOut) return;
    laidOut = layout.key;
    VarnodelLayout.shapeFrame(frame, client, layout);
    for (const box of boxes) {
      const place = layout.variant === 'narrow' && box.dataset.narrow ? box.dataset.narrow :
                                                                        box.dataset.wide;
      VarnodelLayout.placeBox(box, placeOf(place), layout.ux, layout.uy);
    }
  };
  // Laid out with the page's own measures: once the frame is on screen, and on each change of
  // the screen's size.
  const layOut = () => {
    if (!frame.isConnected) {
      window.removeEventListener('resize', layOut);
      return;
    }
    shape(VarnodelLayout.layoutFor(templateFont, wide, narrow, client));
    for (const property of ['inset', 'margin', 'width', 'height']) {
      frame.style.removeProperty(property);
    }
    VarnodelLayout.placeWindow(frame);
  };
  // The first frame: written, not read. A window is centred in the page by its own size until
  // the page lays it out again and places it.
  const assumed = VarnodelLayout.layoutFor(templateFont, wide, narrow, client, known);
  shape(assumed);
  if (!frame.classList.contains('vn-sheet')) {
    frame.style.inset = '0';
    frame.style.margin = 'auto';
    frame.style.width = 'fit-content';
    frame.style.height = 'fit-content';
  }
  frame.hidden = false;
  afterFirstFrame(() => {
    loadProgram();
    // Measured once the page is idle (within a second at most), so that the measure does not
    // hold up the program's start, which lays its window out in its own measures: laid out
    // again only where the page's own measures differ from those assumed.
    const whenIdle = globalThis.requestIdleCallback ||
                     ((then) => setTimeout(then, 0));
    whenIdle(() => {
      if (!frame.isConnected) return;
      if (VarnodelLayout.layoutFor(templateFont, wide, narrow, client).key !== assumed.key) {
        layOut();
      }
      window.addEventListener('resize', layOut);
    }, {timeout: 1000});
  });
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
})();
