// The web backend's side in the page: dialogs drawn as windows (a title bar with the icon, the
// caption and a close button), their controls placed in dialog units of the template font as
// the page measures it, the keyboard of a dialog manager, the system menu, and the page shown
// once the program has ended. On a narrow screen (a phone's) a dialog is a sheet instead: it
// fills the screen's width under an app bar, takes its narrow variant's places where it has
// one, scrolls when it is taller than the screen, and is laid out again when the screen turns.
// The C++ side (platform/web) calls these functions; every user action a dialog must answer
// becomes an event that its modal loop takes with nextEvent.
'use strict';

globalThis.VarnodelWeb = (() => {
  // The event kinds, commands, control classes and style bits the C++ side defines, put here
  // by the build.
  // @PAGE_CONSTANTS@

  let root = null;
  let nextHandle = 1;
  const dialogs = new Map();
  const controls = new Map();
  const menus = new Map();
  // The dialogs that run, outermost first.
  const running = [];
  let lastEvent = {a: 0, b: 0, text: ''};
  let menuOpen = null;
  let start = null;

  function pageRoot() {
    if (root === null) root = document.getElementById('varnodel');
    return root;
  }

  function handleOf(map, value) {
    const handle = nextHandle++;
    map.set(handle, value);
    return handle;
  }

  function post(dialog, kind, a, b, text = '') {
    dialog.queue.push({kind, a, b, text});
    if (dialog.waiter !== null) {
      const wake = dialog.waiter;
      dialog.waiter = null;
      wake();
    }
  }

  function topDialog() {
    return running.length > 0 ? running[running.length - 1] : null;
  }

  function keyboardOnly(event) {
    return !event.ctrlKey && !event.metaKey && !event.altKey;
  }

  // A key of the dialog manager, with the index of the control that has the focus (-1: none):
  // what it does is the C++ side's to say.
  function postKey(dialog, key, target) {
    post(dialog, kKey, key, dialog.controls.findIndex((c) => c.element === target));
  }

  function onKeyDown(dialog, event) {
    if (menuOpen !== null || event.isComposing || event.keyCode === 229) return;
    const target = event.target;
    const inField = target instanceof HTMLInputElement;
    if (event.key === 'Enter' && keyboardOnly(event)) {
      event.preventDefault();
      postKey(dialog, kKeyEnter, target);
    } else if (event.key === 'Escape' && keyboardOnly(event)) {
      event.preventDefault();
      postKey(dialog, kKeyEscape, target);
    } else if (event.key === 'Tab' && keyboardOnly(event)) {
      event.preventDefault();
      postKey(dialog, event.shiftKey ? kKeyShiftTab : kKeyTab, target);
    } else if (!inField && (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey &&
                                                           !event.ctrlKey && !event.altKey))) {
      event.preventDefault();
      // The browser follows these keys with a contextmenu event of its own. A field keeps them
      // for its own menu.
      dialog.keyboardMenuPending = true;
      postKey(dialog, kKeyContextMenu, target);
    } else if (event.key === ' ' && event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      postKey(dialog, kKeyAltSpace, target);
    } else if ((event.ctrlKey || event.metaKey) && !event.altKey &&
               ['z', 'y'].includes(event.key.toLowerCase())) {
      // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: what they do (a field's undo or redo) is the C++
      // side's to say; the browser's own history stays out.
      event.preventDefault();
      const redo = event.key.toLowerCase() === 'y' || event.shiftKey;
      postKey(dialog, redo ? kKeyRedo : kKeyUndo, target);
    }
  }

  function onContextMenu(dialog, event) {
    if (event.target instanceof HTMLInputElement) return;
    event.preventDefault();
    // The keyboard's context-menu keys have already opened the menu.
    if (dialog.keyboardMenuPending) {
      dialog.keyboardMenuPending = false;
      return;
    }
    post(dialog, kContextMenu, Math.round(event.clientX), Math.round(event.clientY));
  }

  function packPoint(x, y) {
    return ((Math.round(y) & 0xffff) << 16) | (Math.round(x) & 0xffff);
  }

  // Puts a control's box where its place in dialog units falls with `ux`, `uy` (CSS px per 4
  // horizontal and 8 vertical units); at its template's place an icon static takes the
  // standard icon size, as on the desktop (a narrow variant's place sizes it for the phone). A
  // drawn control's canvas takes the box's size at the display's resolution. Returns whether a
  // canvas changed its size.
  function placeControl(control, place, ux, uy) {
    let {width, height} = VarnodelLayout.placeBox(control.box, place, ux, uy);
    if (control.icon && place === control.wide) {
      [width, height] = [kStandardIconSize, kStandardIconSize];
      control.box.style.width = `${width}px`;
      control.box.style.height = `${height}px`;
    }
    if (!(control.element instanceof HTMLCanvasElement)) return false;
    const scale = window.devicePixelRatio || 1;
    const [pixelsWide, pixelsHigh] = [Math.trunc(width * scale), Math.trunc(height * scale)];
    if (control.element.width === pixelsWide && control.element.height === pixelsHigh) return false;
    control.element.width = pixelsWide;
    control.element.height = pixelsHigh;
    return true;
  }

  // Lays a dialog out for the screen (VarnodelLayout.layoutFor): as a window in its template's
  // places, or on a narrow screen as a sheet in its narrow variant's places (its own where it
  // has none). The same elements move, so their texts and the focus stay. A drawn control whose
  // size changed is drawn again by the program (a layout event).
  function layOut(dialog) {
    const layout = VarnodelLayout.layoutFor(dialog.templateFont, dialog.wide, dialog.narrow);
    if (dialog.layout === layout.key) return;
    dialog.layout = layout.key;
    VarnodelLayout.shapeFrame(dialog.frame, dialog.client, layout);
    dialog.units = {cx: layout.ux, cy: layout.uy};
    let redraw = false;
    for (const control of dialog.controls) {
      const place = VarnodelLayout.placeIn(layout, control.wide, control.narrow);
      if (placeControl(control, place, layout.ux, layout.uy)) {
        redraw = true;
      }
    }
    if (redraw && !dialog.frame.hidden) post(dialog, kLayout, 0, 0);
  }

  // Lays out and places every running dialog again: the screen turned or changed its size. The
  // focused control stays in view.
  function relayout() {
    for (const dialog of running) layOut(dialog);
    place();
    const focus = document.activeElement;
    const top = topDialog();
    if (top !== null && focus instanceof HTMLElement && top.frame.contains(focus) &&
        top.frame.classList.contains('vn-sheet')) {
      focus.scrollIntoView({block: 'nearest'});
      // A turn may reach the page as more than one change of size; the last one decides.
      requestAnimationFrame(() => {
        if (document.activeElement === focus) focus.scrollIntoView({block: 'nearest'});
      });
    }
  }

  // Places every running dialog: a sheet fills the screen's width from its top; a window is
  // centred in the page over its owner, scaled down as a whole where the page is narrower than
  // the window.
  function place() {
    for (const dialog of running) VarnodelLayout.placeWindow(dialog.frame);
  }

  // --- What the C++ side calls. ---

  // A dialog window, not shown yet. Returns its handle.
  function openDialog(caption, cx, cy, face, points, weight, italic, sysMenu, systemMenuName,
                      closeName) {
    const frame = document.createElement('div');
    frame.className = 'vn-window';
    frame.setAttribute('role', 'dialog');
    frame.setAttribute('aria-modal', 'true');
    frame.hidden = true;
    const handle = handleOf(dialogs, null);
    const titleId = `vn-title-${handle}`;
    frame.setAttribute('aria-labelledby', titleId);

    const titleBar = document.createElement('div');
    titleBar.className = 'vn-titlebar';
    let iconButton = null;
    if (sysMenu) {
      iconButton = document.createElement('button');
      iconButton.type = 'button';
      iconButton.className = 'vn-sysmenu';
      iconButton.tabIndex = -1;
      iconButton.setAttribute('aria-label', systemMenuName);
      iconButton.setAttribute('aria-haspopup', 'menu');
    }
    // As on the desktop, the title bar takes no keyboard focus from the window's controls.
    titleBar.addEventListener('mousedown', (event) => event.preventDefault());
    const title = document.createElement('span');
    title.className = 'vn-caption';
    title.id = titleId;
    title.textContent = caption;
    titleBar.append(...(iconButton ? [iconButton] : []), title);
    if (sysMenu) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'vn-close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', closeName);
      close.textContent = '×';
      titleBar.append(close);
      close.addEventListener('click', (event) => {
        post(dialog, kSysCommand, kScClose, packPoint(event.clientX, event.clientY));
      });
    }

    const templateFont = {face, points, weight, italic};
    const font = VarnodelLayout.cssFont(templateFont, 0);
    const units = VarnodelLayout.baseUnits(font);
    // A form, so that submitting it (the default button, a phone keyboard's Go) runs the
    // default button; it is never sent anywhere.
    const client = document.createElement('form');
    client.className = 'vn-client';
    client.noValidate = true;
    client.style.font = font;
    client.style.width = `${VarnodelLayout.mulDiv(cx, units.cx, 4)}px`;
    client.style.height = `${VarnodelLayout.mulDiv(cy, units.cy, 8)}px`;
    frame.append(titleBar, client);

    const dialog = {handle, frame, client, title, iconButton, units, controls: [], queue: [],
      waiter: null, defaultId: kIdOk, keyboardMenuPending: false, lastFocus: null, owner: null, ownerFocus: null,
      templateFont, font, wide: {cx, cy}, narrow: null, layout: null, systemMenuName};
    dialogs.set(handle, dialog);
    if (iconButton) {
      iconButton.addEventListener('click', () => post(dialog, kSysCommand, kScKeyMenu, 0));
    }
    frame.addEventListener('keydown', (event) => onKeyDown(dialog, event));
    // As on the desktop, a click on a text, a picture, a drawing or the background leaves the
    // keyboard focus where it is: only the controls that take the focus take it.
    frame.addEventListener('mousedown', (event) => {
      if (!event.target.closest('.vn-client button, .vn-client input')) event.preventDefault();
    });
    client.addEventListener('submit', (event) => {
      event.preventDefault();
      post(dialog, kCommand, dialog.defaultId, 0);
    });
    frame.addEventListener('contextmenu', (event) => onContextMenu(dialog, event));
    pageRoot().append(frame);
    return handle;
  }

  // A control of dialog `handle`, in template order (which is the tab order). Returns its
  // handle.
  function addControl(handle, kind, id, text, iconId, x, y, cx, cy, style, name, description,
                      labelIndex) {
    const dialog = dialogs.get(handle);
    const units = dialog.units;
    let element;
    let box = null;
    let caption = null;
    // A control with a state (a check box's check) shows a new one through showState; the
    // control keeps the state itself, which the C++ side reads and writes (getState, setState).
    let showState = null;
    if (kind === kButton && (style & kBsTypeMask) === kBsAutoCheckBox) {
      // A check box: the box and its text in one label, so that a click on either turns it
      // over; its owner hears of the click once it has turned.
      box = document.createElement('label');
      box.className = 'vn-check';
      element = document.createElement('input');
      element.type = 'checkbox';
      caption = document.createElement('span');
      caption.textContent = text;
      box.append(element, caption);
      showState = (state) => { element.checked = state === kBstChecked; };
      element.addEventListener('click', () => {
        control.state = element.checked ? kBstChecked : kBstUnchecked;
        post(dialog, kCommand, id, 0);
      });
    } else if (kind === kButton) {
      // As a field: the button's frame where the template puts it, the button finger-sized.
      box = document.createElement('span');
      box.className = 'vn-button';
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      box.append(element);
      if ((style & kBsTypeMask) === kBsDefPushButton) {
        // The form's own button: a click submits the form, and so does a phone keyboard's Go
        // where its Enter reaches the page as no Enter key.
        box.classList.add('vn-default');
        element.type = 'submit';
        dialog.defaultId = id;
      } else {
        element.addEventListener('click', () => post(dialog, kCommand, id, 0));
      }
    } else if (kind === kEdit) {
      // The field's frame stands where the template puts it; the field inside it reaches a
      // little beyond it where the frame is lower than a finger.
      box = document.createElement('span');
      box.className = 'vn-edit';
      element = document.createElement('input');
      element.type = 'text';
      element.value = text;
      // A hint for a phone's keyboard only: any text can still be typed.
      element.inputMode = 'decimal';
      element.enterKeyHint = 'go';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      box.append(element);
      // The field's undo is the C++ side's record: every edit goes to it, with the text and the
      // caret after it.
      element.addEventListener('input', () => {
        const index = dialog.controls.findIndex((c) => c.element === element);
        post(dialog, kEdited, index, element.selectionEnd ?? element.value.length, element.value);
      });
    } else if ((style & kSsTypeMask) === kSsOwnerDraw) {
      // The dialog draws it: a canvas at the display's resolution.
      element = document.createElement('canvas');
      element.className = 'vn-drawn';
      element.setAttribute('role', 'img');
    } else if ((style & kSsTypeMask) === kSsIcon) {
      element = document.createElement('img');
      element.className = 'vn-icon';
      element.alt = '';
      element.src = `icons/${iconId}-64.png`;
    } else {
      element = document.createElement('span');
      element.className = 'vn-static';
      element.textContent = text;
      if ((style & kSsTypeMask) === kSsCenter) element.classList.add('vn-center');
      if ((style & kSsTypeMask) === kSsRight) element.classList.add('vn-right');
    }
    const controlHandle = handleOf(controls, null);
    element.dataset.handle = String(controlHandle);
    box = box || element;
    box.hidden = (style & kWsVisible) === 0;
    element.id = `vn-${handle}-${controlHandle}`;
    const control = {handle: controlHandle, dialog, kind, id, element, box, caption,
      state: 0, showState, wide: {x, y, cx, cy}, narrow: null,
      icon: kind === kStatic && (style & kSsTypeMask) === kSsIcon};
    placeControl(control, control.wide, units.cx, units.cy);
    controls.set(controlHandle, control);
    dialog.controls.push(control);
    dialog.client.append(box);
    control.access = {name, description, labelIndex};
    return controlHandle;
  }

  // The narrow variant of dialog `handle`: its client size in dialog units.
  function setNarrowSize(handle, cx, cy) {
    dialogs.get(handle).narrow = {cx, cy};
  }

  // Where control `controlHandle` stands in its dialog's narrow variant, in dialog units.
  function setNarrowPlace(controlHandle, x, y, cx, cy) {
    controls.get(controlHandle).narrow = {x, y, cx, cy};
  }

  // What a screen reader tells of each control: the static that labels it alone (as the face
  // found it) is a real label of the field; a field without one gets a label of its own, for the
  // reader only, that reads as its name.
  function applyLabels(dialog) {
    for (const control of dialog.controls) {
      // A static reads as its text; a drawn one (a canvas) has none and is named here.
      const drawn = control.element instanceof HTMLCanvasElement;
      if ((control.kind === kStatic && !drawn) || !control.access) continue;
      const {name, description, labelIndex} = control.access;
      const element = control.element;
      const labelling = labelIndex >= 0 ? dialog.controls[labelIndex] : null;
      if (labelling && element instanceof HTMLInputElement) {
        const real = document.createElement('label');
        real.className = labelling.element.className;
        real.style.cssText = labelling.element.style.cssText;
        real.id = labelling.element.id;
        real.textContent = labelling.element.textContent;
        real.htmlFor = element.id;
        labelling.element.replaceWith(real);
        if (labelling.box === labelling.element) labelling.box = real;
        labelling.element = real;
        // A name of its own beside the label (the planner's "少なくとも" names 当選回数).
        if (name !== '' && name !== real.textContent) element.setAttribute('aria-label', name);
      } else if (element instanceof HTMLInputElement && name !== '') {
        const own = document.createElement('label');
        own.className = 'vn-reader-only';
        own.htmlFor = element.id;
        own.textContent = name;
        dialog.client.append(own);
      } else if (name !== '' && name !== element.textContent) {
        element.setAttribute('aria-label', name);
      }
      if (description !== '') {
        const described = document.createElement('span');
        described.className = 'vn-reader-only';
        described.id = `${element.id}-description`;
        described.textContent = description;
        dialog.client.append(described);
        element.setAttribute('aria-describedby', described.id);
      }
    }
  }

  // The page's first frame (#vn-first-frame, drawn before the program ran) becomes `dialog`
  // where it is its window: the texts typed into its fields (each an edit of its field, as the
  // field's own typing is), their selections, the focus and the sheet's scroll go over to the
  // dialog's own controls, in template order, and a press of its default button made meanwhile
  // becomes the dialog's first command. Returns the element to focus (null: none was focused
  // there), whether a press was kept, whether the frame was the dialog's and the sheet's scroll.
  function takeOverFirstFrame(dialog) {
    const first = document.getElementById('vn-first-frame');
    if (first === null) return {focus: null, pressed: false, taken: false};
    const boxes = [...first.querySelector('.vn-client').querySelectorAll('[data-wide]')];
    const matches = running.length === 0 && boxes.length === dialog.controls.length &&
        first.querySelector('.vn-caption').textContent === dialog.title.textContent;
    let focus = null;
    if (matches) {
      boxes.forEach((box, i) => {
        const control = dialog.controls[i];
        const field = box.querySelector('input, button');
        if (control.kind === kEdit && field instanceof HTMLInputElement) {
          // A field the page answered before the program ran (start.js) goes over as it stood
          // before that answer, which the kept press then gives again.
          const answered = field.dataset.answer !== undefined &&
                           field.value === field.dataset.answer;
          const text = answered ? field.dataset.before : field.value;
          // Typed there, it is an edit of the field as its own typing is (for its undo record).
          if (text !== control.element.value) post(dialog, kEdited, i, text.length, text);
          control.element.value = text;
          if (document.activeElement === field) {
            control.element.setSelectionRange(field.selectionStart, field.selectionEnd,
                                              field.selectionDirection);
          }
        }
        if (field !== null && document.activeElement === field) focus = control.element;
      });
    }
    const pressed = matches && first.dataset.pressed === 'true';
    const scroll = first.scrollTop;
    first.remove();
    return {focus, pressed, taken: matches, scroll};
  }

  // Shows dialog `handle` over `ownerHandle` (0: none), which takes no input until it ends.
  function showDialog(handle, ownerHandle) {
    const dialog = dialogs.get(handle);
    const owner = dialogs.get(ownerHandle) || null;
    dialog.owner = owner;
    if (owner !== null) {
      owner.ownerFocus = document.activeElement;
      owner.frame.inert = true;
    }
    applyLabels(dialog);
    layOut(dialog);
    const first = takeOverFirstFrame(dialog);
    const focus = first.focus || dialog.pendingFocus || null;
    dialog.frame.hidden = false;
    running.push(dialog);
    place();
    if (first.taken) dialog.frame.scrollTop = first.scroll;
    if (first.pressed) post(dialog, kCommand, dialog.defaultId, 0);
    if (focus !== null) {
      focus.focus();
    } else {
      dialog.frame.tabIndex = -1;
      dialog.frame.focus();
    }
  }

  // Gives the focus to control `controlHandle` as the dialog manager moves it, a field's whole
  // text selected (before its dialog shows: the focus once it does).
  function focusControl(controlHandle) {
    const control = controls.get(controlHandle);
    if (control.dialog.frame.hidden) {
      control.dialog.pendingFocus = control.element;
    } else {
      control.element.focus();
      if (control.element instanceof HTMLInputElement) control.element.select();
    }
  }

  // Waits for the next event of dialog `handle`; resolves to its kind, with its values in
  // eventA and eventB.
  async function nextEvent(handle) {
    const dialog = dialogs.get(handle);
    while (dialog.queue.length === 0) {
      await new Promise((resolve) => { dialog.waiter = resolve; });
    }
    lastEvent = dialog.queue.shift();
    return lastEvent.kind;
  }

  function eventA() { return lastEvent.a; }
  function eventB() { return lastEvent.b; }
  function eventText() { return lastEvent.text; }

  // Removes dialog `handle`; its owner takes input again, the focus back where it was.
  function closeDialog(handle) {
    const dialog = dialogs.get(handle);
    if (!dialog) return;
    const at = running.indexOf(dialog);
    if (at >= 0) running.splice(at, 1);
    for (const control of dialog.controls) controls.delete(control.handle);
    dialog.frame.remove();
    dialogs.delete(handle);
    const owner = dialog.owner;
    if (owner !== null && dialogs.has(owner.handle)) {
      owner.frame.inert = false;
      const focus = owner.ownerFocus;
      owner.ownerFocus = null;
      if (focus && owner.frame.contains(focus)) focus.focus();
    }
  }

  function getText(controlHandle) {
    const dialog = dialogs.get(controlHandle);
    if (dialog) return dialog.title.textContent;
    const control = controls.get(controlHandle);
    if (!control) return '';
    if (control.caption) return control.caption.textContent;
    return control.kind === kEdit ? control.element.value : control.element.textContent;
  }

  // The state the control `controlHandle` holds besides its text (0 for a control without one).
  function getState(controlHandle) {
    const control = controls.get(controlHandle);
    return control ? control.state : 0;
  }

  // Gives the control `controlHandle` a new state and shows it, without telling its owner; a
  // control without a state ignores it.
  function setState(controlHandle, state) {
    const control = controls.get(controlHandle);
    if (!control || !control.showState) return;
    control.state = state;
    control.showState(state);
  }

  // Replaces the whole text; a field then shows it from its start, or with the caret at
  // `caret` (an undo's).
  function setText(controlHandle, text, caret = 0) {
    const dialog = dialogs.get(controlHandle);
    if (dialog) {
      dialog.title.textContent = text;
      return;
    }
    const control = controls.get(controlHandle);
    if (!control) return;
    const element = control.element;
    if (control.kind === kEdit) {
      element.value = text;
      element.setSelectionRange(caret, caret);
      if (caret === 0) element.scrollLeft = 0;
    } else if (control.caption) {
      control.caption.textContent = text;
    } else {
      element.textContent = text;
    }
  }

  function setIcon(handle, iconId) {
    const dialog = dialogs.get(handle);
    if (!dialog || !dialog.iconButton) return;
    dialog.iconButton.replaceChildren();
    if (iconId !== 0) {
      const image = document.createElement('img');
      image.alt = '';
      image.src = `icons/${iconId}-64.png`;
      dialog.iconButton.append(image);
    }
  }

  // The client area of a dialog or a control, in CSS pixels of the window before any scaling.
  function clientSize(handle) {
    const dialog = dialogs.get(handle);
    if (dialog) return [dialog.client.offsetWidth, dialog.client.offsetHeight];
    const control = controls.get(handle);
    return control ? [control.box.offsetWidth, control.box.offsetHeight] : [0, 0];
  }

  function createMenu() { return handleOf(menus, []); }

  // An entry of a menu as the C++ side split it: its text as shown, where its access key's
  // character is in it (-1: none) and its shortcut.
  function appendMenu(menuHandle, command, shown, keyAt, shortcut, separator) {
    menus.get(menuHandle).push({command, shown, keyAt, shortcut, separator});
  }

  function destroyMenu(menuHandle) { menus.delete(menuHandle); }

  // Shows menu `menuHandle` of dialog `handle` at the page point x, y (-1, -1: under the
  // title bar's icon) and waits for a choice. Resolves to the chosen command (0: none); eventA
  // then tells whether it was chosen with the pointer (1) or the keyboard (0), eventB the
  // packed point of the pointer.
  function trackMenu(handle, menuHandle, x, y) {
    const dialog = dialogs.get(handle);
    const entries = menus.get(menuHandle) || [];
    const returnFocus = document.activeElement;
    return new Promise((resolve) => {
      const shield = document.createElement('div');
      shield.className = 'vn-menu-shield';
      const menu = document.createElement('div');
      menu.className = 'vn-menu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', dialog.systemMenuName);
      const items = [];
      for (const entry of entries) {
        if (entry.separator) {
          const line = document.createElement('div');
          line.className = 'vn-menu-separator';
          line.setAttribute('role', 'separator');
          menu.append(line);
          continue;
        }
        const {shown: plain, keyAt: underline, shortcut} = entry;
        const key = underline >= 0 ? plain[underline].toLowerCase() : '';
        const item = document.createElement('div');
        item.className = 'vn-menu-item';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        const text = document.createElement('span');
        if (underline >= 0) {
          const mark = document.createElement('u');
          mark.textContent = plain[underline];
          text.append(plain.slice(0, underline), mark, plain.slice(underline + 1));
        } else {
          text.textContent = plain;
        }
        item.append(text);
        if (shortcut) {
          const right = document.createElement('span');
          right.className = 'vn-menu-shortcut';
          right.textContent = shortcut;
          item.append(right);
        }
        if (key !== '') item.setAttribute('aria-keyshortcuts', key.toUpperCase());
        items.push({item, key, command: entry.command});
        menu.append(item);
      }
      const finish = (command, byMouse, point) => {
        menuOpen = null;
        shield.remove();
        menu.remove();
        lastEvent = {kind: 0, a: byMouse ? 1 : 0, b: point};
        if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
        resolve(command);
      };
      shield.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        finish(0, true, 0);
      });
      shield.addEventListener('contextmenu', (event) => event.preventDefault());
      menu.addEventListener('contextmenu', (event) => event.preventDefault());
      // A click on a separator or between the entries keeps the focus in the menu.
      menu.addEventListener('mousedown', (event) => {
        if (!event.target.closest('.vn-menu-item')) event.preventDefault();
      });
      for (const {item, command} of items) {
        item.addEventListener('click', (event) => {
          finish(command, true, packPoint(event.clientX, event.clientY));
        });
        item.addEventListener('pointerenter', () => item.focus());
      }
      menu.addEventListener('keydown', (event) => {
        event.preventDefault();
        event.stopPropagation();
        const at = items.findIndex((i) => i.item === document.activeElement);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          const step = event.key === 'ArrowDown' ? 1 : -1;
          const next = at < 0 ? (step > 0 ? 0 : items.length - 1) :
                                (at + step + items.length) % items.length;
          items[next].item.focus();
        } else if (event.key === 'Home' || event.key === 'End') {
          items[event.key === 'Home' ? 0 : items.length - 1].item.focus();
        } else if (event.key === 'Enter' || event.key === ' ') {
          if (at >= 0) finish(items[at].command, false, 0);
        } else if (event.key === 'Escape' || event.key === 'Tab' || event.key === 'Alt' ||
                   event.key === 'F10') {
          finish(0, false, 0);
        } else if (event.key.length === 1) {
          const chosen = items.find((i) => i.key === event.key.toLowerCase());
          if (chosen) finish(chosen.command, false, 0);
        }
      });
      menuOpen = menu;
      // On a phone's screen each entry is a finger high.
      menu.classList.toggle('vn-touch', VarnodelLayout.narrowScreen());
      pageRoot().append(shield, menu);
      let left = x;
      let top = y;
      if (x === -1 && y === -1) {
        const anchor = (dialog.iconButton || dialog.frame).getBoundingClientRect();
        left = anchor.left;
        top = anchor.bottom;
      }
      const width = document.documentElement.clientWidth;
      const height = document.documentElement.clientHeight;
      left = Math.max(0, Math.min(left, width - menu.offsetWidth));
      top = Math.max(0, Math.min(top, height - menu.offsetHeight));
      menu.style.left = `${left}px`;
      menu.style.top = `${top}px`;
      if (items.length > 0) items[0].item.focus();
    });
  }

  // Drawing on an owner-drawn control, in CSS pixels of the control; colours are 0x00BBGGRR.
  function cssColour(colour) {
    return `rgb(${colour & 0xff} ${(colour >> 8) & 0xff} ${(colour >> 16) & 0xff})`;
  }

  function drawing(controlHandle) {
    const control = controls.get(controlHandle);
    const canvas = control.element;
    const context = canvas.getContext('2d');
    context.font = control.dialog.client.style.font;
    return context;
  }

  function beginDrawing(controlHandle) {
    const canvas = controls.get(controlHandle).element;
    const context = canvas.getContext('2d');
    const scale = window.devicePixelRatio || 1;
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
  }

  function drawPolyline(controlHandle, xy, colour) {
    const context = drawing(controlHandle);
    context.strokeStyle = cssColour(colour);
    context.lineWidth = 1;
    context.beginPath();
    for (let i = 0; i < xy.length; i += 2) {
      const [x, y] = [xy[i] + 0.5, xy[i + 1] + 0.5];
      if (i === 0) context.moveTo(x, y); else context.lineTo(x, y);
    }
    context.stroke();
  }

  function fillRectangle(controlHandle, left, top, right, bottom, colour) {
    const context = drawing(controlHandle);
    context.fillStyle = cssColour(colour);
    context.fillRect(left, top, right - left, bottom - top);
  }

  function measureText(controlHandle, text) {
    const metrics = drawing(controlHandle).measureText(text);
    return [Math.ceil(metrics.width),
      Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent)];
  }

  function drawText(controlHandle, x, y, text, colour, opaque) {
    const context = drawing(controlHandle);
    const metrics = context.measureText(text);
    if (opaque) {
      context.fillStyle = '#fff';
      context.fillRect(x, y, Math.ceil(metrics.width),
                       Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent));
    }
    context.fillStyle = cssColour(colour);
    context.textBaseline = 'alphabetic';
    context.fillText(text, x, y + metrics.fontBoundingBoxAscent);
  }

  // The program has ended: nothing of its windows stays, and the page offers a new start.
  function ended() {
    for (const dialog of [...running].reverse()) closeDialog(dialog.handle);
    const page = document.getElementById('vn-ended');
    page.hidden = false;
    document.getElementById('vn-restart').focus();
  }

  // The window on top keeps the keyboard: a press elsewhere in the page does not take the focus
  // from it, and a focus that leaves it anyway goes back to where it was.
  function keepFocus() {
    document.addEventListener('pointerdown', () => {
      for (const dialog of running) dialog.keyboardMenuPending = false;
    }, true);
    document.addEventListener('mousedown', (event) => {
      const top = topDialog();
      if (top !== null && menuOpen === null && !top.frame.contains(event.target)) {
        event.preventDefault();
      }
    }, true);
    document.addEventListener('focusin', (event) => {
      const top = topDialog();
      if (top === null || menuOpen !== null) return;
      if (top.frame.contains(event.target)) {
        top.lastFocus = event.target;
      } else {
        (top.lastFocus && top.frame.contains(top.lastFocus) ? top.lastFocus : top.frame).focus();
      }
    });
  }

  // Starts the program through `create`, the module's factory, and again on each restart.
  function run(create) {
    start = create;
    const page = document.getElementById('vn-ended');
    document.getElementById('vn-restart').addEventListener('click', () => {
      page.hidden = true;
      start();
    });
    window.addEventListener('resize', relayout);
    keepFocus();
    start();
  }

  return {openDialog, addControl, setNarrowSize, setNarrowPlace, showDialog, focusControl, nextEvent, eventA, eventB, eventText,
    closeDialog, getText, setText, getState, setState, setIcon, clientSize, createMenu, appendMenu, destroyMenu,
    trackMenu, beginDrawing, drawPolyline, fillRectangle, measureText, drawText, ended, run};
})();
