/*
 * Translates the program's own texts and fills in their arguments. Tr asks the one translator set
 * for the whole process and falls back to the English text, so it gives null only for null.
 * BuiltInJapanese has the signature of such a translator and searches the compiled catalogue.
 */
#include "cli/messages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

MessageTranslator g_translator = nullptr;

struct CatalogEntry {
  const char* english;
  const char* translation;
};

// The entries of po/ja.po, sorted by their English bytes.
constexpr CatalogEntry kJapanese[] = {
#include "cli/ja_catalog.inc"
};

}  // namespace

void SetMessageTranslator(MessageTranslator translator) noexcept { g_translator = translator; }

const char* Tr(const char* english) noexcept {
  if (g_translator == nullptr) return english;
  const char* translated = g_translator(english);
  return translated != nullptr ? translated : english;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    if (pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    std::size_t index = next;
    std::size_t end = i + 1;
    std::size_t number = 0;
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
      number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
      ++end;
    }
    if (end > i + 1 && end < pattern.size() && pattern[end] == '$') {
      // Positions count from 1: "%2$s" gives index 1. "%0$s" wraps to a huge index, which the
      // bounds check below turns into no text.
      index = number - 1;
      ++end;
    } else {
      // Digits without "$" are no position, so "%5s" is copied as it stands.
      end = i + 1;
    }
    if (end < pattern.size() && pattern[end] == 's') {
      if (index < values.size()) text += values[index];
      // A plain "%s" after "%2$s" takes the third argument.
      next = index + 1;
      i = end;
      continue;
    }
    text += pattern[i];
  }
  return text;
}

const char* BuiltInJapanese(const char* english) noexcept {
  // The binary search relies on the entries being in strcmp's order.
  const auto end = std::end(kJapanese);
  const auto found =
      std::lower_bound(std::begin(kJapanese), end, english, [](const CatalogEntry& e, const char* key) {
        return std::strcmp(e.english, key) < 0;
      });
  if (found == end || std::strcmp(found->english, english) != 0) return nullptr;
  return found->translation;
}
