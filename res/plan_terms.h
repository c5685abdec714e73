#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The planner's Japanese terms, one glossary for the planner's dialog and varnodel-calc's
// Japanese table headings (UTF-8): a term means the same wherever it shows.
namespace plan_terms {

inline constexpr std::string_view kChancePerDraw = "1回の確率";
inline constexpr std::string_view kRepetitions = "繰返し回数";
inline constexpr std::string_view kWinPercent = "当選確率";
inline constexpr std::string_view kWins = "当選回数";
inline constexpr std::string_view kPity = "天井";
inline constexpr std::string_view kCostPerDraw = "1回の費用";
inline constexpr std::string_view kCost = "費用";
inline constexpr std::string_view kSoftPity = "確率上昇";
inline constexpr std::string_view kPoints = "ポイント";
inline constexpr std::string_view kSinceLastWin = "前回の当選から";
inline constexpr std::string_view kFeatured = "ピックアップ率";
inline constexpr std::string_view kGuaranteed = "次の当選はピックアップ確定";
inline constexpr std::string_view kPercentSign = "％";

// The texts `parts` joined, as one constant text: a heading made of terms.
template <const std::string_view&... parts>
struct Joined {
  static constexpr auto kBytes = [] {
    std::array<char, (parts.size() + ... + 0)> bytes{};
    std::size_t next = 0;
    for (const std::string_view part : {parts...}) {
      for (const char c : part) bytes[next++] = c;
    }
    return bytes;
  }();
  static constexpr std::string_view kText{kBytes.data(), kBytes.size()};
};

}  // namespace plan_terms
