/*
 * Carries the C++ side's calls over to the page's script. The functions of namespace page turn
 * their arguments into plain numbers and pointers for the imports above them, and the script reads
 * texts straight out of the program's memory during the call. Two imports, the waits for an event
 * and for a menu choice, suspend the program. Each of them returns a single number; the rest of
 * the result stays with the page and is fetched by further calls, so it has to be read before the
 * next wait.
 */
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include "platform/dialog_plan.h"

// Each function hands its arguments to the page's VarnodelWeb object.

EM_JS(int, vn_open_dialog,
      (const char* caption, int cx, int cy, const char* face, int points, int weight, int italic,
       int sysMenu, const char* systemMenuName, const char* closeName),
      {
        return VarnodelWeb.openDialog(UTF8ToString(caption), cx, cy, UTF8ToString(face), points,
                                      weight, italic != 0, sysMenu != 0,
                                      UTF8ToString(systemMenuName), UTF8ToString(closeName));
      });

// An unsigned argument such as style reaches JavaScript as a signed 32-bit number, so a set top
// bit makes it negative there; tests with & still give the right bits.
EM_JS(int, vn_add_control,
      (int dialog, int kind, int id, const char* text, int iconId, int x, int y, int cx, int cy,
       unsigned style, const char* name, const char* description, int labelIndex),
      {
        return VarnodelWeb.addControl(dialog, kind, id, UTF8ToString(text), iconId, x, y, cx, cy,
                                      style, UTF8ToString(name), UTF8ToString(description),
                                      labelIndex);
      });

EM_JS(void, vn_set_narrow_size, (int dialog, int cx, int cy),
      { VarnodelWeb.setNarrowSize(dialog, cx, cy); });

EM_JS(void, vn_set_narrow_place, (int control, int x, int y, int cx, int cy),
      { VarnodelWeb.setNarrowPlace(control, x, y, cx, cy); });

EM_JS(void, vn_show_dialog, (int dialog, int owner), { VarnodelWeb.showDialog(dialog, owner); });

EM_JS(void, vn_focus_control, (int control), { VarnodelWeb.focusControl(control); });

// Suspends the C++ code until the page's promise settles, while the browser goes on handling input
// and drawing. This needs a build with Asyncify or JSPI; the EM_JS functions return without
// suspending.
EM_ASYNC_JS(int, vn_next_event, (int dialog), { return await VarnodelWeb.nextEvent(dialog); });

// This and vn_event_b read values the page holds after a wait, for an event as well as for a menu
// choice.
EM_JS(int, vn_event_a, (), { return VarnodelWeb.eventA(); });

EM_JS(int, vn_event_b, (), { return VarnodelWeb.eventB(); });

// Copies at most `capacity` UTF-16 code units of the last event's text; returns how many there
// are in all.
EM_JS(int, vn_event_text, (char16_t* buffer, int capacity), {
  const text = VarnodelWeb.eventText();
  const length = Math.min(text.length, capacity);
  for (let i = 0; i < length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
  return text.length;
});

EM_JS(void, vn_close_dialog, (int dialog), { VarnodelWeb.closeDialog(dialog); });

// Copies at most `capacity` UTF-16 code units of the start of the text; returns how many.
EM_JS(int, vn_get_text, (int handle, char16_t* buffer, int capacity), {
  const text = VarnodelWeb.getText(handle);
  const length = Math.min(text.length, capacity);
  for (let i = 0; i < length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
  return length;
});

// A pointer arrives as a byte address, and shifting it right by 1 gives the index in HEAPU16. The
// text is joined unit by unit, so the two halves of a surrogate pair end up side by side and form
// their character again.
EM_JS(void, vn_set_text, (int handle, const char16_t* text, int length, int caret), {
  let value = "";
  for (let i = 0; i < length; ++i) value += String.fromCharCode(HEAPU16[(text >> 1) + i]);
  VarnodelWeb.setText(handle, value, caret);
});

EM_JS(int, vn_get_state, (int handle), { return VarnodelWeb.getState(handle); });

EM_JS(void, vn_set_state, (int handle, int state), { VarnodelWeb.setState(handle, state); });

EM_JS(void, vn_set_icon, (int dialog, int iconId), { VarnodelWeb.setIcon(dialog, iconId); });

EM_JS(int, vn_client_width, (int dialog), { return VarnodelWeb.clientSize(dialog)[0]; });

EM_JS(int, vn_client_height, (int dialog), { return VarnodelWeb.clientSize(dialog)[1]; });

EM_JS(int, vn_create_menu, (), { return VarnodelWeb.createMenu(); });

EM_JS(void, vn_append_menu,
      (int menu, unsigned command, const char* shown, int keyAt, const char* shortcut,
       int separator),
      {
        VarnodelWeb.appendMenu(menu, command, UTF8ToString(shown), keyAt, UTF8ToString(shortcut),
                               separator != 0);
      });

EM_JS(void, vn_destroy_menu, (int menu), { VarnodelWeb.destroyMenu(menu); });

EM_ASYNC_JS(unsigned, vn_track_menu, (int dialog, int menu, int x, int y),
            { return await VarnodelWeb.trackMenu(dialog, menu, x, y); });

EM_JS(void, vn_ended, (), { VarnodelWeb.ended(); });

EM_JS(void, vn_begin_drawing, (int control), { VarnodelWeb.beginDrawing(control); });

// The points lie as x, y pairs of 32-bit integers: 3 points at byte address 4096 are the HEAP32
// elements 1024 up to, not including, 1030. subarray gives a view of the program's memory and no
// copy, so the script may use it only during the call.
EM_JS(void, vn_draw_polyline, (int control, const std::int32_t* xy, int points, unsigned colour), {
  VarnodelWeb.drawPolyline(control, HEAP32.subarray(xy >> 2, (xy >> 2) + 2 * points), colour);
});

EM_JS(void, vn_fill_rectangle,
      (int control, int left, int top, int right, int bottom, unsigned colour),
      { VarnodelWeb.fillRectangle(control, left, top, right, bottom, colour); });

EM_JS(void, vn_draw_text,
      (int control, int x, int y, const char16_t* text, int length, unsigned colour, int opaque), {
        let value = "";
        for (let i = 0; i < length; ++i) value += String.fromCharCode(HEAPU16[(text >> 1) + i]);
        VarnodelWeb.drawText(control, x, y, value, colour, opaque != 0);
      });

// `which` picks the element of the page's measurement: 0 the width, 1 the height.
EM_JS(int, vn_measure_text, (int control, const char16_t* text, int length, int which), {
  let value = "";
  for (let i = 0; i < length; ++i) value += String.fromCharCode(HEAPU16[(text >> 1) + i]);
  return VarnodelWeb.measureText(control, value)[which];
});

namespace page {

int OpenDialog(const std::string& caption, int cx, int cy, const std::string& face, int points,
               int weight, bool italic, bool sysMenu, const TitleBarNames& names) {
  // The script decodes these strings before the call returns, so the c_str() pointers need to last
  // no longer than that. A text ends at its first null character.
  return vn_open_dialog(caption.c_str(), cx, cy, face.c_str(), points, weight, italic ? 1 : 0,
                        sysMenu ? 1 : 0, names.systemMenu.c_str(), names.close.c_str());
}

int AddControl(int dialog, int kind, int id, const std::string& text, int iconId, int x, int y,
               int cx, int cy, std::uint32_t style, const std::string& name,
               const std::string& description, int labelIndex) {
  return vn_add_control(dialog, kind, id, text.c_str(), iconId, x, y, cx, cy, style, name.c_str(),
                        description.c_str(), labelIndex);
}

void SetNarrowSize(int dialog, int cx, int cy) { vn_set_narrow_size(dialog, cx, cy); }

void SetNarrowPlace(int control, int x, int y, int cx, int cy) {
  vn_set_narrow_place(control, x, y, cx, cy);
}

void ShowDialog(int dialog, int owner) { vn_show_dialog(dialog, owner); }

void FocusControl(int control) { vn_focus_control(control); }

Event NextEvent(int dialog) {
  const int kind = vn_next_event(dialog);
  // The braces evaluate from left to right, after the wait above has finished, so `a` and `b`
  // belong to this event. The cast checks nothing: the script's numbers for the kinds have to
  // match EventKind.
  Event event{static_cast<EventKind>(kind), vn_event_a(), vn_event_b(), {}};
  if (event.kind == EventKind::kEdited) {
    // The first call has capacity 0, so it copies nothing and only returns the full length; the
    // second fills the buffer. For a text of 5 units that is a resize to 5, then a copy of 5.
    // Nothing waits between the two calls, so both see the same text.
    event.text.resize(static_cast<std::size_t>(vn_event_text(nullptr, 0)));
    vn_event_text(event.text.data(), static_cast<int>(event.text.size()));
  }
  return event;
}

void CloseDialog(int dialog) { vn_close_dialog(dialog); }

std::u16string GetText(int handle, std::size_t maxUnits) {
  // The buffer starts at the full limit and shrinks to what was copied: with maxUnits 4, "abcdef"
  // gives "abcd" and "ab" gives "ab". The cut counts units, so it can split a surrogate pair.
  std::u16string text(maxUnits, u'\0');
  const int length = vn_get_text(handle, text.data(), static_cast<int>(maxUnits));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void SetText(int handle, std::u16string_view text, std::size_t caret) {
  // The length goes along because a view need not end in a null character.
  vn_set_text(handle, text.data(), static_cast<int>(text.size()), static_cast<int>(caret));
}

int GetState(int handle) { return vn_get_state(handle); }

void SetState(int handle, int state) { vn_set_state(handle, state); }

void SetIcon(int dialog, int iconId) { vn_set_icon(dialog, iconId); }

void ClientSize(int dialog, int& width, int& height) {
  width = vn_client_width(dialog);
  height = vn_client_height(dialog);
}

int CreateMenu() { return vn_create_menu(); }

void AppendMenuEntry(int menu, unsigned int command, const std::string& shown, int keyAt,
                     const std::string& shortcut, bool separator) {
  vn_append_menu(menu, command, shown.c_str(), keyAt, shortcut.c_str(), separator ? 1 : 0);
}

void AppendMenuEntry(int menu, unsigned int command, std::string_view text) {
  // Only the first tab divides the text: "&Copy\tCtrl+C" gives "&Copy" to split and the shortcut
  // "Ctrl+C". Without a tab, `tab` is npos, so substr takes the whole text and the shortcut stays
  // empty. A further tab would stay in the shortcut.
  const std::size_t tab = text.find('\t');
  const AccessKeyText split = SplitAccessKey(text.substr(0, tab));
  const std::string shortcut(tab == std::string_view::npos ? std::string_view()
                                                           : text.substr(tab + 1));
  AppendMenuEntry(menu, command, split.shown, split.keyAt ? static_cast<int>(*split.keyAt) : -1,
                  shortcut, false);
}

void DestroyMenu(int menu) { vn_destroy_menu(menu); }

MenuChoice TrackMenu(int dialog, int menu, int x, int y) {
  const unsigned command = vn_track_menu(dialog, menu, x, y);
  // After a menu closes, the page's event values tell how the choice was made: `a` whether by
  // pointer, `b` the packed point. They are read here at once, since a later wait may replace
  // them.
  return {command, vn_event_a() != 0, vn_event_b()};
}

void Ended() { vn_ended(); }

void BeginDrawing(int control) { vn_begin_drawing(control); }

void DrawPolyline(int control, const std::int32_t* xy, int points, std::uint32_t colour) {
  vn_draw_polyline(control, xy, points, colour);
}

void FillRectangle(int control, int left, int top, int right, int bottom, std::uint32_t colour) {
  vn_fill_rectangle(control, left, top, right, bottom, colour);
}

void DrawText(int control, int x, int y, std::u16string_view text, std::uint32_t colour,
              bool opaque) {
  vn_draw_text(control, x, y, text.data(), static_cast<int>(text.size()), colour, opaque ? 1 : 0);
}

void MeasureText(int control, std::u16string_view text, int& width, int& height) {
  // The page measures the text twice, since an import returns one number at a time.
  width = vn_measure_text(control, text.data(), static_cast<int>(text.size()), 0);
  height = vn_measure_text(control, text.data(), static_cast<int>(text.size()), 1);
}

}  // namespace page
