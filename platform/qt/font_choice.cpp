/*
 * Resolves a requested face to an installed family in up to three passes, stopping at the first
 * hit: the face itself, the substitutes of its table row, then a search of the Japanese families
 * by parts of their names. A face without a table row ends after the first pass. A hit is returned
 * in the spelling of the caller's list.
 */
#include "platform/qt/font_choice.h"

#include <algorithm>
#include <array>

namespace {

struct FaceSubstitutes {
  std::string_view face;
  std::array<std::string_view, 2> families;
  // Name parts of the families that stand in when neither substitute is installed.
  std::array<std::string_view, 3> kindMarks;
};

// The marks are looked for in a lowered name, so their ASCII letters must be lower case here.
constexpr FaceSubstitutes kSubstitutes[] = {
    {"ＭＳ Ｐ明朝", {"IPAPMincho", "Noto Serif CJK JP"}, {"mincho", "serif", "明朝"}},
    {"MS UI Gothic", {"IPAPGothic", "Noto Sans CJK JP"}, {"gothic", "sans", "ゴシック"}},
};

// Changes only the bytes A to Z, so the multi-byte characters of a UTF-8 name stay intact.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

bool SameName(std::string_view a, std::string_view b) { return LowerAscii(a) == LowerAscii(b); }

// The installed spelling of `family`, or an empty string.
std::string FindInstalled(std::string_view family, std::span<const std::string> installed) {
  for (const std::string& name : installed) {
    if (SameName(name, family)) return name;
  }
  return {};
}

}  // namespace

std::string ChooseFontFamily(std::string_view face, std::span<const std::string> installed,
                             std::span<const std::string> japanese) {
  if (std::string found = FindInstalled(face, installed); !found.empty()) return found;
  const auto* substitutes =
      std::find_if(std::begin(kSubstitutes), std::end(kSubstitutes),
                   [face](const FaceSubstitutes& s) { return SameName(s.face, face); });
  if (substitutes == std::end(kSubstitutes)) return {};
  for (std::string_view family : substitutes->families) {
    if (std::string found = FindInstalled(family, installed); !found.empty()) return found;
  }
  // The order of `japanese` decides, not that of the marks: a "serif" family listed before a
  // "mincho" one wins.
  for (const std::string& name : japanese) {
    const std::string lower = LowerAscii(name);
    for (std::string_view mark : substitutes->kindMarks) {
      if (lower.find(mark) != std::string::npos) return name;
    }
  }
  return {};
}
