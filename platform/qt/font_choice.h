#pragma once

#include <span>
#include <string>
#include <string_view>

// Which installed font family draws a dialog template's font face.
//
// The face itself when it is installed; otherwise its substitutes in order:
//   "ＭＳ Ｐ明朝"   -> IPAPMincho, Noto Serif CJK JP, then any Japanese serif family;
//   "MS UI Gothic" -> IPAPGothic, Noto Sans CJK JP, then any Japanese sans-serif family.
// A Japanese family counts as serif when its name holds "Mincho", "Serif" or "明朝", as
// sans-serif when it holds "Gothic", "Sans" or "ゴシック". Names compare without regard to
// ASCII case. `installed` lists every installed family, `japanese` those that cover
// Japanese. Returns an empty string when nothing fits (the face has no substitutes, or none
// is installed).
std::string ChooseFontFamily(std::string_view face, std::span<const std::string> installed,
                             std::span<const std::string> japanese);
