// Lays the page's first frame out at build time with the backend's own layout
// (varnodel_layout.js), as the page's script would before its first layout: as a window and as
// a phone's sheet, in the units assumed for the template font, a sheet's template as wide as it
// needs. Run by make_site.py with node.
// Usage: node first_frame_style.js LAYOUT_SCRIPT < FRAME_JSON
//   FRAME_JSON: {"font": the template font, "wide": [cx, cy], "narrow": [cx, cy] or null,
//                "units": {px: [cx, cy]}, "boxes": [{"wide": [x, y, cx, cy], "narrow": ...}]}
// Prints {"query": the media query of a sheet's screen, "window": LAYOUT, "sheet": LAYOUT},
// LAYOUT: {"font", "width", "height", "boxes": [[left, top, width, height]]}, CSS lengths.
// Exit status: 0 printed, 1 a font size has no assumed units.
'use strict';
const fs = require('node:fs');
const vm = require('node:vm');

const frame = JSON.parse(fs.readFileSync(0, 'utf8'));
const context = vm.createContext({});
vm.runInContext(fs.readFileSync(process.argv[2], 'utf8'), context);
const layout = context.VarnodelLayout;
const size = ([cx, cy]) => ({cx, cy});
const place = ([x, y, cx, cy]) => ({x, y, cx, cy});

function laidOut(sheet) {
  const shaped = layout.layoutFor(frame.font, size(frame.wide),
                                  frame.narrow ? size(frame.narrow) : null, null, {
    sheet,
    units: (font) => {
      const px = Number(/ ([\d.]+)px /.exec(font)[1]);
      if (!(px in frame.units)) {
        console.error(`first_frame_style.js: no assumed units for the template font at ${px} px`);
        process.exit(1);
      }
      return {cx: frame.units[px][0], cy: frame.units[px][1]};
    },
    fits: () => true,
  });
  const client = {style: {}};
  layout.shapeFrame({classList: {toggle() {}}, style: {removeProperty() {}}}, client, shaped);
  const boxes = frame.boxes.map((box) => {
    const at = {style: {}};
    const where = layout.placeIn(shaped, box.wide, box.narrow);
    layout.placeBox(at, place(where), shaped.ux, shaped.uy);
    return [at.style.left, at.style.top, at.style.width, at.style.height];
  });
  return {font: client.style.font, width: client.style.width, height: client.style.height,
    boxes};
}

console.log(JSON.stringify({query: layout.kNarrowScreenQuery, window: laidOut(false),
  sheet: laidOut(true)}));
