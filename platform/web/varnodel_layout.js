// The web backend's layout, shared by the page's first frame (drawn before the program runs)
// and the backend's script (varnodel_web.js): the template fonts as CSS, their base units as
// the page measures them, the choice between a window and a phone's sheet, and the places of a
// dialog's boxes in CSS pixels. It is read before any other script of the page.
'use strict';

globalThis.VarnodelLayout = (() => {
  // A screen narrower or lower than this (CSS px) is a phone's: its dialogs are sheets.
  const kNarrowScreen = 480;
  // A sheet's text is never smaller than this (CSS px).
  const kSheetTextPx = 16;

  // The template faces with the Japanese faces of each system after them (Windows, macOS and
  // iOS, Android, Linux), then the generic family of their kind. Only installed fonts: nothing
  // is downloaded.
  const kFontFamilies = {
    'ＭＳ Ｐ明朝': ['ＭＳ Ｐ明朝', 'MS PMincho', 'Yu Mincho', 'Hiragino Mincho ProN', 'YuMincho',
      'Noto Serif CJK JP', 'Noto Serif JP', 'IPAPMincho', 'IPAexMincho', 'IPAMincho',
      'TakaoPMincho', 'serif'],
    'MS UI Gothic': ['MS UI Gothic', 'Meiryo UI', 'Yu Gothic UI', 'Hiragino Sans',
      'Hiragino Kaku Gothic ProN', 'Noto Sans CJK JP', 'Noto Sans JP', 'IPAPGothic',
      'IPAexGothic', 'IPAGothic', 'TakaoPGothic', 'sans-serif'],
  };
  const kFallbackFamilies = kFontFamilies['ＭＳ Ｐ明朝'].slice(1);

  function cssFamily(face) {
    const list = kFontFamilies[face] || [face, ...kFallbackFamilies];
    return list.map((name) => (/^(serif|sans-serif)$/.test(name) ? name : JSON.stringify(name)))
        .join(', ');
  }

  // A dialog template's font ({face, points, weight, italic}) as CSS, at least `minimumPx` high.
  function cssFont(templateFont, minimumPx) {
    const {face, points, weight, italic} = templateFont;
    const px = Math.max(points * 96 / 72, minimumPx);
    return `${weight >= 700 ? 700 : 400} ${italic ? 'italic ' : ''}${px}px ` + cssFamily(face);
  }

  // The font's base units as the framework takes them: the average width of A-Z a-z and the
  // font's height, in CSS pixels. They are measured on a line of the page's own (the width of
  // its advances, the height of its content area: the font's ascent and descent), so that the
  // page resolves the font once, for this and for the dialog's layout alike; the line stands
  // in `within` (the body without it) for as long as it is measured.
  const unitsCache = new Map();
  function baseUnits(font, within = null) {
    if (unitsCache.has(font)) return unitsCache.get(font);
    const line = document.createElement('span');
    line.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;line-height:normal';
    line.style.font = font;
    line.textContent = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    (within || document.body || document.documentElement).append(line);
    const box = line.getBoundingClientRect();
    line.remove();
    const width = Math.round(box.width);
    const height = Math.ceil(box.height);
    const units = {cx: Math.floor((Math.floor(width / 26) + 1) / 2), cy: height};
    unitsCache.set(font, units);
    return units;
  }

  function narrowScreen() {
    const page = document.documentElement;
    return Math.min(page.clientWidth, page.clientHeight) < kNarrowScreen;
  }

  // The same question as a media query, which the page answers before its first layout.
  const kNarrowScreenQuery = `(width < ${kNarrowScreen}px), (height < ${kNarrowScreen}px)`;

  // How a dialog whose template has the font `templateFont`, the client size `wide` ({cx, cy} in
  // dialog units) and the narrow variant `narrow` (or null) is laid out on this screen: as a
  // sheet or a window, which variant, its CSS font, and the CSS px of 4 units across (ux) and 8
  // down (uy). On a sheet the text is at least kSheetTextPx and the units across shrink where
  // the dialog would be wider than the screen. The font is measured in `within` where given
  // (baseUnits). `known` (where given) answers without laying the page out, as a page that has
  // not been drawn yet must: {sheet: whether the screen is a phone's, units(font): the font's
  // base units, fits(px): whether the screen is at least px wide}; the screen's width is
  // measured only where the dialog does not fit it.
  function layoutFor(templateFont, wide, narrow, within = null, known = null) {
    const sheet = known ? known.sheet : narrowScreen();
    const variant = sheet && narrow !== null ? 'narrow' : 'wide';
    const size = variant === 'narrow' ? narrow : wide;
    const font = cssFont(templateFont, sheet ? kSheetTextPx : 0);
    const units = known ? known.units(font) : baseUnits(font, within);
    let ux = units.cx;
    if (sheet) {
      const needed = size.cx * ux / 4;
      const fits = known ? known.fits(needed) :
                           needed <= document.documentElement.clientWidth;
      if (!fits) ux = document.documentElement.clientWidth * 4 / size.cx;
    }
    return {sheet, variant, size, font, ux, uy: units.cy,
      key: `${variant} ${sheet} ${font} ${ux}`};
  }

  // number * numerator / denominator rounded half away from zero: the system's MulDiv, by which
  // the face maps dialog units (platform/dialog_units.h), for the page's units too, which a
  // narrow screen may make fractional.
  function mulDiv(number, numerator, denominator) {
    const exact = number * numerator / denominator;
    return Math.sign(exact) * Math.round(Math.abs(exact));
  }

  // Puts `box` where `place` ({x, y, cx, cy} in dialog units) falls with `ux`, `uy`. Returns its
  // width and height in CSS px.
  function placeBox(box, place, ux, uy) {
    const width = mulDiv(place.cx, ux, 4);
    const height = mulDiv(place.cy, uy, 8);
    box.style.left = `${mulDiv(place.x, ux, 4)}px`;
    box.style.top = `${mulDiv(place.y, uy, 8)}px`;
    box.style.width = `${width}px`;
    box.style.height = `${height}px`;
    return {width, height};
  }

  // The place of a control in `layout`: its narrow variant's place `narrow` where the layout is
  // that variant and the control has one there (not null), its template's place `wide` otherwise.
  function placeIn(layout, wide, narrow) {
    return layout.variant === 'narrow' && narrow !== null ? narrow : wide;
  }

  // Sizes the client area `client` for `layout` and makes `frame` a sheet or a window.
  function shapeFrame(frame, client, layout) {
    frame.classList.toggle('vn-sheet', layout.sheet);
    if (layout.sheet) {
      frame.style.removeProperty('--vn-scale');
      frame.style.left = '';
      frame.style.top = '';
    }
    client.style.font = layout.font;
    client.style.width = `${mulDiv(layout.size.cx, layout.ux, 4)}px`;
    client.style.height = `${mulDiv(layout.size.cy, layout.uy, 8)}px`;
  }

  // Places a window (not a sheet): centred in the page, scaled down as a whole where the page
  // is narrower than the window.
  function placeWindow(frame) {
    if (frame.classList.contains('vn-sheet')) return;
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const w = frame.offsetWidth;
    const h = frame.offsetHeight;
    const margin = 8;
    const scale = Math.min(1, (width - 2 * margin) / w);
    frame.style.setProperty('--vn-scale', String(scale));
    frame.style.left = `${Math.max(margin, (width - w * scale) / 2)}px`;
    frame.style.top = `${Math.max(margin, (height - h * scale) / 2)}px`;
  }

  return {cssFont, baseUnits, narrowScreen, kNarrowScreenQuery, layoutFor, mulDiv, placeIn,
    placeBox, shapeFrame, placeWindow};
})();
