// Prints the dialog templates as JSON, for the site's build: the page's first frame is drawn
// from the calculator's template (res/web/make_site.py). {"dialogs": [...], "titleBar":
// {"systemMenu", "close"}}: each dialog's number, caption, size, style, font and controls in
// template order (class, number, text, icon, place, style, what a screen reader tells of it),
// and the places of its narrow variant; then what a screen reader calls the title bar's menu
// and close buttons (the string table's). Texts are UTF-8.
// Usage: site_templates FILE (written whole). Exit status: 0 written, 1 it could not be.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/framework_ids.h"
#include "platform/resource_table.h"
#include "res/templates.h"
#include "res/templates_narrow.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

const AccessibleText* AccessOf(const DialogTemplate& dialog, int id) {
  for (const AccessibleText& text : dialog.accessibleTexts) {
    if (text.id == id) return &text;
  }
  return nullptr;
}

std::string_view StringOf(int id) {
  for (const StringResource& entry : kStringTable) {
    if (entry.id == id) return entry.text;
  }
  return {};
}

const char* ClassName(ControlClass controlClass) {
  switch (controlClass) {
    case ControlClass::kButton:
      return "button";
    case ControlClass::kEdit:
      return "edit";
    case ControlClass::kStatic:
      return "static";
  }
  return "static";
}

void PrintDialog(std::FILE* out, const DialogTemplate& dialog, const DialogTemplate* narrow, bool last) {
  std::fprintf(out, "{\"id\": %d, \"caption\": %s, \"cx\": %d, \"cy\": %d, \"style\": %u,\n", dialog.id,
              Quoted(dialog.caption).c_str(), dialog.cx, dialog.cy, dialog.style);
  std::fprintf(out, " \"font\": {\"face\": %s, \"points\": %d, \"weight\": %d, \"italic\": %s},\n",
              Quoted(dialog.font.face).c_str(), dialog.font.pointSize, dialog.font.weight,
              dialog.font.italic ? "true" : "false");
  if (narrow != nullptr && narrow->items.size() == dialog.items.size()) {
    std::fprintf(out, " \"narrow\": {\"cx\": %d, \"cy\": %d},\n", narrow->cx, narrow->cy);
  } else {
    narrow = nullptr;
    std::fprintf(out, " \"narrow\": null,\n");
  }
  std::fprintf(out, " \"items\": [\n");
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    const AccessibleText* access = AccessOf(dialog, item.id);
    std::fprintf(out, "  {\"class\": \"%s\", \"id\": %d, \"text\": %s, \"icon\": %d, \"x\": %d, \"y\": %d, "
                "\"cx\": %d, \"cy\": %d, \"style\": %u, \"name\": %s, \"description\": %s, "
                "\"label\": %s",
                ClassName(item.controlClass), item.id, Quoted(item.text).c_str(), item.iconId, item.x,
                item.y, item.cx, item.cy, item.style,
                Quoted(access != nullptr ? access->name : "").c_str(),
                Quoted(access != nullptr ? access->description : "").c_str(),
                Quoted(access != nullptr ? access->label : "").c_str());
    if (narrow != nullptr) {
      const DialogItemTemplate& place = narrow->items[i];
      std::fprintf(out, ", \"narrow\": [%d, %d, %d, %d]", place.x, place.y, place.cx, place.cy);
    }
    std::fprintf(out, "}%s\n", i + 1 < dialog.items.size() ? "," : "");
  }
  std::fprintf(out, " ]}%s\n", last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: site_templates FILE\n");
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "{\"dialogs\": [\n");
  const std::size_t count = std::size(kDialogTemplates);
  for (std::size_t i = 0; i < count; ++i) {
    const DialogTemplate& dialog = *kDialogTemplates[i];
    const DialogTemplate* narrow = nullptr;
    for (const DialogTemplate* candidate : kNarrowDialogTemplates) {
      if (candidate->id == dialog.id) narrow = candidate;
    }
    PrintDialog(out, dialog, narrow, i + 1 == count);
  }
  std::fprintf(out, "],\n \"titleBar\": {\"systemMenu\": %s, \"close\": %s}}\n",
               Quoted(StringOf(IDS_SYSTEM_MENU_NAME)).c_str(),
               Quoted(StringOf(IDS_CLOSE_BUTTON_NAME)).c_str());
  return std::fclose(out) == 0 ? 0 : 1;
}
