// The page's first frame (#vn-first-frame, first_frame.js), laid out again with the page's own
// measures: it stands in the units the build assumed for the template font (the frame's
// data-units, by font size) and at a phone's width of at least its narrow template's. Once the
// page is idle (within a second at most, so that the measure does not hold up the program's
// start, which lays its window out in its own measures), the frame is laid out again only where
// the page's own measures differ, and again on each change of the screen's size, until the
// program takes the window over. Run where the backend's layout (VarnodelLayout) is defined,
// with the backend's script.
'use strict';

(() => {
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
  // The units by font size in px ("16 10 16": 16 px, 10 across and 16 down).
  const assumedUnits = new Map(frame.dataset.units.split(',').map((entry) => {
    const [px, cx, cy] = entry.trim().split(' ').map(Number);
    return [px, {cx, cy}];
  }));
  // The layout the page's style drew: the screen as the page's script picked it, the units as
  // assumed, a sheet's template as wide as it needs.
  const known = {
    sheet: frame.classList.contains('vn-sheet'),
    units: (font) => assumedUnits.get(Number(/ ([\d.]+)px /.exec(font)[1])) ||
                     VarnodelLayout.baseUnits(font, client),
    fits: () => true,
  };
  // The frame's layout on this screen, with what is `known` of it (by default the page's own
  // measures).
  const layoutWith = (knowing) => VarnodelLayout.layoutFor(templateFont, wide, narrow, client,
                                                           knowing);
  const assumed = layoutWith(known);
  let laidOut = assumed.key;
  const shape = (layout) => {
    if (layout.key === laidOut) return;
    laidOut = layout.key;
    VarnodelLayout.shapeFrame(frame, client, layout);
    for (const box of boxes) {
      const place = VarnodelLayout.placeIn(layout, box.dataset.wide, box.dataset.narrow ?? null);
      VarnodelLayout.placeBox(box, placeOf(place), layout.ux, layout.uy);
    }
  };
  const layOut = () => {
    if (!frame.isConnected) {
      window.removeEventListener('resize', layOut);
      return;
    }
    shape(layoutWith());
    frame.classList.remove('vn-centred');
    VarnodelLayout.placeWindow(frame);
  };
  // A phone narrower than the sheet's template is laid out again at once (the media queries
  // tell it without a layout of the page); the font's units are measured once the page is idle.
  const fits = (px) => matchMedia(`(width >= ${px}px)`).matches;
  if (layoutWith({...known, fits}).key !== assumed.key) layOut();
  const whenIdle = globalThis.requestIdleCallback || ((then) => setTimeout(then, 0));
  whenIdle(() => {
    if (!frame.isConnected) return;
    if (layoutWith().key !== assumed.key) layOut();
    window.addEventListener('resize', layOut);
  }, {timeout: 1000});
})();
