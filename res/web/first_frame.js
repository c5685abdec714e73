// The calculator's first frame, drawn before the program runs: the window written into the page
// at build time (#vn-first-frame, each box with its places in dialog units) is laid out here in
// the template font's units as this page measures them, as a window or a phone's sheet, and
// again when the screen turns. Its fields take typing at once; a press of its default button
// (a click, Enter, a phone keyboard's Go) is kept for the program, which takes the window over
// with its texts, its focus and that press (varnodel_web.js). The program's scripts (the main
// element's data-program, in order; the page preloads them) run once the frame is on screen.
'use strict';

(() => {
  const loadProgram = () => {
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
  let laidOut = '';
  const layOut = () => {
    if (!frame.isConnected) {
      window.removeEventListener('resize', layOut);
      return;
    }
    // Shown at once, it is measured in its own client: the page lays the window out and
    // resolves its fonts once, as it then draws it.
    frame.hidden = false;
    const layout = VarnodelLayout.layoutFor(templateFont, wide, narrow, client);
    if (layout.key !== laidOut) {
      laidOut = layout.key;
      VarnodelLayout.shapeFrame(frame, client, layout);
      for (const box of boxes) {
        const place = layout.variant === 'narrow' && box.dataset.narrow ? box.dataset.narrow :
                                                                          box.dataset.wide;
        VarnodelLayout.placeBox(box, placeOf(place), layout.ux, layout.uy);
      }
    }
    VarnodelLayout.placeWindow(frame);
  };
  layOut();
  window.addEventListener('resize', layOut);
  client.addEventListener('submit', (event) => {
    event.preventDefault();
    frame.dataset.pressed = 'true';
  });
  frame.querySelector('[autofocus]')?.focus();
})();
