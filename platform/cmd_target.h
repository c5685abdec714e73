#pragma once

#include "platform/message_map.h"
#include "platform/win_vocabulary.h"

// The root of every object that receives messages and commands through a message map.
class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Runs the command `id` with notification `code` (WM_COMMAND) through this object's map.
  // Returns TRUE when an entry handled it, FALSE when no entry matches.
  BOOL OnCmdMsg(UINT id, UINT code);

  // The root map: no base, no entries.
  static const MessageMap kMessageMap;

 protected:
  // The map of the object's class; every class with a map of its own overrides it.
  virtual const MessageMap* GetMessageMap() const;

  // The first entry for `message` (and for WM_COMMAND, `code` and `id`) in this object's map
  // or its bases'; nullptr when none matches.
  const MessageMapEntry* FindMessageEntry(UINT message, UINT code, UINT id) const;

  // Calls the handler of `entry` with what the message carries; returns the handler's
  // result (0 for handlers that return nothing).
  LRESULT CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam);
};
