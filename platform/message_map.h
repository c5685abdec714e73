#pragma once

#include <span>
#include <variant>

#include "platform/win_vocabulary.h"

class CCmdTarget;

// Message maps as data. A class's map is a static table of entries in the order the class
// declares them, chained to its base class's map; a message goes to the first entry that
// matches it, searching the class's own entries before its bases'.

// Handler signatures, by what the message hands over.
// WM_PAINT, WM_COMMAND: nothing.
using VoidHandler = void (CCmdTarget::*)();
// WM_SYSCOMMAND: the command identifier and the second message parameter.
using SysCommandHandler = void (CCmdTarget::*)(UINT, LPARAM);
// WM_QUERYDRAGICON: returns the cursor to show.
using CursorHandler = HCURSOR (CCmdTarget::*)();
// WM_DRAWITEM: the owner-drawn control's identifier and what to draw; the message's result is
// TRUE.
using DrawItemHandler = void (CCmdTarget::*)(int, LPDRAWITEMSTRUCT);

using MessageHandler = std::variant<VoidHandler, SysCommandHandler, CursorHandler, DrawItemHandler>;

// Which handler signature each message takes (the index of its alternative in
// MessageHandler), or -1 for a message no map entry handles.
constexpr int HandlerKindOf(UINT message) {
  switch (message) {
    case WM_PAINT:
    case WM_COMMAND:
      return 0;  // VoidHandler
    case WM_SYSCOMMAND:
      return 1;  // SysCommandHandler
    case WM_QUERYDRAGICON:
      return 2;  // CursorHandler
    case WM_DRAWITEM:
      return 3;  // DrawItemHandler
    default:
      return -1;
  }
}

// Not constexpr: an entry whose handler does not fit its message calls it while being
// constructed, and so fails to compile, naming it.
void MessageMapEntryHandlerDoesNotFitItsMessage();

// One entry: the message, for WM_COMMAND the notification code and the control or command
// identifier (both 0 for other messages), and the member that handles it, for example
//   {WM_COMMAND, BN_CLICKED, IDOK, Handler<&CVarnodelDlg::OnClickedEnter>}.
// Entries are made at compile time only, and an entry whose handler has another signature than
// its message takes (HandlerKindOf) does not compile.
struct MessageMapEntry {
  consteval MessageMapEntry(UINT message_, UINT code_, UINT id_, MessageHandler handler_)
      : message(message_), code(code_), id(id_), handler(handler_) {
    if (HandlerKindOf(message) != static_cast<int>(handler.index())) {
      MessageMapEntryHandlerDoesNotFitItsMessage();
    }
  }

  UINT message = 0;
  UINT code = 0;
  UINT id = 0;
  MessageHandler handler;
};

// A class's map: its base class's map (nullptr at the root) and its own entries.
struct MessageMap {
  const MessageMap* base = nullptr;
  std::span<const MessageMapEntry> entries;
};

// The handler for a member function H of a class derived from CCmdTarget, with one of the
// signatures above: the map entries name their handlers as Handler<&Class::Member>.
template <auto H>
constexpr MessageHandler ToHandler() {
  if constexpr (requires { static_cast<VoidHandler>(H); }) {
    return MessageHandler(static_cast<VoidHandler>(H));
  } else if constexpr (requires { static_cast<SysCommandHandler>(H); }) {
    return MessageHandler(static_cast<SysCommandHandler>(H));
  } else if constexpr (requires { static_cast<DrawItemHandler>(H); }) {
    return MessageHandler(static_cast<DrawItemHandler>(H));
  } else {
    return MessageHandler(static_cast<CursorHandler>(H));
  }
}

template <auto H>
inline constexpr MessageHandler Handler = ToHandler<H>();
