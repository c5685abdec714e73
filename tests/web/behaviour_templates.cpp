#include <cstdio>
#include <string_view>

#include "res/templates.h"

// Prints what the browser's harness of the behaviour tables needs of the templates, as JSON:
// each template's caption and its controls' identifiers in template order (the order the page
// places them in), and the string table. Texts are UTF-8, as res/ holds them.

namespace {

void PrintString(std::string_view text) {
  std::putchar('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      std::printf("\\%c", c);
    } else if (c == '\t') {
      std::printf("\\t");
    } else if (c == '\n') {
      std::printf("\\n");
    } else {
      std::putchar(c);
    }
  }
  std::putchar('"');
}

}  // namespace

int main() {
  std::printf("{\"templates\": {");
  const char* separator = "";
  for (const DialogTemplate* dialog : kDialogTemplates) {
    std::printf("%s\n  \"%d\": {\"caption\": ", separator, dialog->id);
    PrintString(dialog->caption);
    std::printf(", \"controls\": [");
    const char* comma = "";
    for (const DialogItemTemplate& item : dialog->items) {
      std::printf("%s%d", comma, item.id);
      comma = ", ";
    }
    std::printf("]}");
    separator = ",";
  }
  std::printf("},\n\"strings\": {");
  separator = "";
  for (const StringResource& entry : kStringTable) {
    std::printf("%s\n  \"%d\": ", separator, entry.id);
    PrintString(entry.text);
    separator = ",";
  }
  std::printf("}}\n");
  return 0;
}
