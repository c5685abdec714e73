/*
 * Dispatches messages by table: a search walks the maps from the object's own class towards the
 * root, and the type of the handler found decides how wParam and lParam are unpacked.
 */
#include "platform/cmd_target.h"

constexpr MessageMap CCmdTarget::kMessageMap = {nullptr, {}};

const MessageMap* CCmdTarget::GetMessageMap() const { return &kMessageMap; }

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  // The virtual call starts at the most derived map, so a class's entry hides a matching one of
  // its bases; the root's null base ends the walk.
  for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      if (entry.message != message) continue;
      if (message == WM_COMMAND && (entry.code != code || entry.id != id)) continue;
      return &entry;
    }
  }
  return nullptr;
}

LRESULT CCmdTarget::CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
  if (const auto* handler = std::get_if<VoidHandler>(&entry.handler)) {
    (this->**handler)();
    return 0;
  }
  if (const auto* handler = std::get_if<SysCommandHandler>(&entry.handler)) {
    (this->**handler)(static_cast<UINT>(wParam), lParam);
    return 0;
  }
  if (const auto* handler = std::get_if<DrawItemHandler>(&entry.handler)) {
    (this->**handler)(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  // std::get throws std::bad_variant_access if the entry holds yet another type, so a new handler
  // type needs its own branch above.
  const auto handler = std::get<CursorHandler>(entry.handler);
  return reinterpret_cast<LRESULT>((this->*handler)());
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindMessageEntry(WM_COMMAND, code, id);
  if (entry == nullptr) return FALSE;
  CallHandler(*entry, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
  return TRUE;
}
