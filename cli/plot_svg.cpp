#include "cli/plot_svg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/decimal_text.h"
#include "calc/format_result.h"
#include "cli/field_text.h"

namespace {

// The svg element and the heading repeat this size as literals (640, 400 and the centre 320.00),
// so a change here has to be made there too.
constexpr double kWidth = 640;
constexpr double kHeight = 400;
// The plot area is 536 by 280. The margins hold the texts: the heading at y 28 above, the tick
// labels at 354 and the axis name at 380 below, the percentages on the left.
constexpr double kLeft = 72;
constexpr double kRight = 608;
constexpr double kTop = 56;
constexpr double kBottom = 336;
constexpr int kPercentTicks = 4;  // 0, 25, 50, 75, 100

struct Words {
  std::string_view draws;
  std::string_view percent;
  std::string_view drawsUnit;  // after a number of draws
  std::string_view listSeparator;
};

constexpr Words kEnglishWords = {"draws", "percent", " draws", "; "};
constexpr Words kJapaneseWords = {"繰返し回数", "当選確率（％）", " 回", "、"};

// Two decimals, for coordinates: the value rounded to hundredths as a whole number, so that
// no conversion of the platform's decides a digit.
// A value far outside the picture (a coordinate of a curve that ends at 1e300 draws) is held
// at +-1e12, where the hundredths are still a whole number llround can give; a NaN is 0.
std::string Coordinate(double value) {
  value = std::isnan(value) ? 0.0 : std::clamp(value, -1e12, 1e12);
  const long long hundredths = std::llround(value * 100.0);
  const unsigned long long magnitude =
      static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  text += '.';
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// Where a milestone's label of font size 10 lies: its anchor, baseline and the box it covers
// (glyphs of digits and points, at most kLabelCharWidth wide).
struct LabelBox {
  double anchorX = 0;
  double baseline = 0;
  bool endAnchored = false;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

constexpr double kLabelCharWidth = 6;
constexpr double kLabelHeight = 10;

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The first place for a label of `chars` characters beside the dot at (x, y) that stays in
// the picture and covers no label placed before: below on the right (on the left near the
// right edge), below on the other side, then above on either; none when all are taken, and
// the label is left out of the picture.
std::optional<LabelBox> PlaceLabel(double x, double y, std::size_t chars,
                                   const std::vector<LabelBox>& placed) {
  const double width = kLabelCharWidth * static_cast<double>(chars);
  const bool leftFirst = x > kRight - 40;
  for (const double dy : {12.0, -6.0}) {
    for (const bool left : {leftFirst, !leftFirst}) {
      LabelBox box;
      box.endAnchored = left;
      box.anchorX = x + (left ? -6 : 6);
      box.baseline = y + dy;
      box.left = left ? box.anchorX - width : box.anchorX;
      box.right = left ? box.anchorX : box.anchorX + width;
      box.top = box.baseline - kLabelHeight + 1;
      box.bottom = box.baseline + 2;
      if (box.left < 0 || box.right > kWidth || box.top < kTop - 12 || box.bottom > kHeight)
        continue;
      bool free = true;
      for (const LabelBox& other : placed) free = free && !Overlap(box, other);
      if (free) return box;
    }
  }
  return std::nullopt;
}

// The shortest text of a tick's value.
std::string TickText(double value) { return ShortestText(value); }

// One pass over the bytes, so the & of an entity just written is not escaped again. The bytes of a
// multi-byte UTF-8 character are all 0x80 or above and fall through to the default unchanged.
void AppendEscaped(std::string& out, std::string_view utf8) {
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// A field text for the picture: UTF-8, control characters escaped, XML-escaped.
std::string Shown(std::string_view cp932) {
  std::string out;
  // The XML escape comes last, so that it also covers whatever the two steps before it produce.
  AppendEscaped(out, EscapeControls(FieldTextToUtf8(cp932)));
  return out;
}

// `end` is a divisor and must not be 0. SVG's y grows downwards, so Y subtracts from the bottom: 0
// percent is at 336, 25 at 266, 100 at 56.
double X(double draws, double end) { return kLeft + (kRight - kLeft) * draws / end; }
double Y(double percent) { return kBottom - (kBottom - kTop) * percent / 100.0; }

// A step for about five ticks of the draws: 1, 2 or 5 times a power of ten (tenths below 1),
// as m / den, so that every tick i * m / den is rounded once.
void TickStep(double end, double& m, double& den) {
  const double raw = end / 5.0;
  den = 1.0;
  // Up to 5 draws the step is in tenths. The last candidate, 10 / 10, is at least any raw of 1 or
  // less, so this branch returns and den = 10 does not reach the loop below. An end of 1 gives raw
  // 0.2 and m = 2: the third tick is 6 / 10, where 3 * 0.2 would print as 0.6000000000000001.
  if (raw <= 1.0) {
    den = 10.0;
    for (const double k : {1.0, 2.0, 5.0, 10.0}) {
      if (k / 10.0 >= raw) {
        m = k;
        return;
      }
    }
  }
  // The first candidate that reaches raw wins: an end of 600 gives raw 120, passes 1 to 100 and
  // stops at 200, for ticks at 0, 200, 400 and 600.
  for (double power = 1.0; power < 1e300; power *= 10.0) {
    for (const double k : {1.0, 2.0, 5.0}) {
      if (power * k >= raw) {
        m = power * k;
        return;
      }
    }
  }
  // Past the loop's range the whole length is one step, with ticks at 0 and the end.
  m = end;
}

std::string Title(std::string_view numerator, std::string_view denominator, const DrawPlan& plan,
                  HeadingLanguage language) {
  const std::string chance = Shown(numerator) + "/" + Shown(denominator);
  std::string title;
  if (language == HeadingLanguage::kJapanese) {
    title = "1回の確率 " + chance + " で" +
            (plan.wins > 1 ? std::to_string(plan.wins) + "回以上" : std::string()) +
            "当選する確率";
    if (plan.pity) title += "（天井 " + TickText(*plan.pity) + " 回）";
    if (plan.softPity) {
      title += "（確率上昇 " + TickText(*plan.softPity) + " 回目から1回ごとに " +
               TickText(plan.softStep) + " ポイント）";
    }
    if (plan.current) title += "（前回の当選から " + TickText(*plan.current) + " 回）";
    if (plan.featured) title += "（ピックアップ率 " + TickText(*plan.featured) + " ％）";
    if (plan.guaranteed) title += "（次の当選はピックアップ確定）";
  } else {
    title = "Chance of " +
            (plan.wins > 1 ? "at least " + std::to_string(plan.wins) + " wins"
                           : std::string("a win")) +
            " at " + chance + " per draw";
    if (plan.pity) title += ", a win guaranteed at draw " + TickText(*plan.pity);
    if (plan.softPity) {
      title += ", soft pity from draw " + TickText(*plan.softPity) + " adding " +
               TickText(plan.softStep) + " percentage points a draw";
    }
    if (plan.current) title += ", " + TickText(*plan.current) + " draws since the last top win";
    if (plan.featured) title += ", featured share " + TickText(*plan.featured) + " %";
    if (plan.guaranteed) title += ", the next top win featured";
  }
  return title;
}

}  // namespace

std::string CurveAsSvg(const PlanCurve& curve, std::string_view numerator,
                       std::string_view denominator, const DrawPlan& plan,
                       HeadingLanguage language) {
  const bool japanese = language == HeadingLanguage::kJapanese;
  const Words& w = japanese ? kJapaneseWords : kEnglishWords;
  const double end = curve.endDraws;
  const std::string title = Title(numerator, denominator, plan, language);

  std::string desc;
  if (japanese) {
    desc = "0 回から " + FormatResult(end) + " 回までの当選確率の曲線。";
  } else {
    desc = "The chance in percent over 0 to " + FormatResult(end) + " draws.";
  }
  bool first = true;
  for (const CurveMilestone& m : curve.milestones) {
    desc += first ? " " : std::string(w.listSeparator);
    first = false;
    desc += m.percentText + " %: " + m.drawsText + std::string(w.drawsUnit);
  }
  if (!curve.milestones.empty()) desc += japanese ? "。" : ".";

  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"400\" "
         "viewBox=\"0 0 640 400\" role=\"img\" aria-labelledby=\"title desc\" "
         "font-family=\"sans-serif\" font-size=\"12\">\n";
  out += "<title id=\"title\">" + title + "</title>\n";
  out += "<desc id=\"desc\">" + desc + "</desc>\n";
  out += "<rect width=\"" + Coordinate(kWidth) + "\" height=\"" + Coordinate(kHeight) +
         "\" fill=\"#ffffff\"/>\n";
  out += "<text x=\"320.00\" y=\"28.00\" text-anchor=\"middle\" font-size=\"14\" "
         "aria-hidden=\"true\">" + title + "</text>\n";

  // Grid and ticks of the percentage.
  out += "<g stroke=\"#d0d0d0\" stroke-width=\"1\">\n";
  for (int i = 0; i <= kPercentTicks; ++i) {
    const std::string y = Coordinate(Y(100.0 * i / kPercentTicks));
    out += "<line x1=\"" + Coordinate(kLeft) + "\" y1=\"" + y + "\" x2=\"" + Coordinate(kRight) +
           "\" y2=\"" + y + "\"/>\n";
  }
  out += "</g>\n";
  out += "<g fill=\"#000000\" aria-hidden=\"true\">\n";
  for (int i = 0; i <= kPercentTicks; ++i) {
    const double percent = 100.0 * i / kPercentTicks;
    out += "<text x=\"" + Coordinate(kLeft - 6) + "\" y=\"" + Coordinate(Y(percent) + 4) +
           "\" text-anchor=\"end\">" + TickText(percent) + "</text>\n";
  }
  double m = 1;
  double den = 1;
  TickStep(end, m, den);
  for (int i = 0; i <= 10; ++i) {
    const double tick = i * m / den;
    if (tick > end) break;
    const std::string x = Coordinate(X(tick, end));
    out += "<text x=\"" + x + "\" y=\"" + Coordinate(kBottom + 18) +
           "\" text-anchor=\"middle\">" + TickText(tick) + "</text>\n";
  }
  out += "<text x=\"" + Coordinate((kLeft + kRight) / 2) + "\" y=\"" +
         Coordinate(kBottom + 44) + "\" text-anchor=\"middle\">" + std::string(w.draws) +
         "</text>\n";
  out += "<text x=\"18.00\" y=\"" + Coordinate((kTop + kBottom) / 2) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 18.00 " +
         Coordinate((kTop + kBottom) / 2) + ")\">" + std::string(w.percent) + "</text>\n";
  out += "</g>\n";

  // The axes.
  out += "<path d=\"M" + Coordinate(kLeft) + " " + Coordinate(kTop) + "V" +
         Coordinate(kBottom) + "H" + Coordinate(kRight) +
         "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";

  // The curve.
  out += "<polyline fill=\"none\" stroke=\"#c00000\" stroke-width=\"2\" points=\"";
  for (std::size_t i = 0; i < curve.points.size(); ++i) {
    if (i > 0) out += ' ';
    out += Coordinate(X(curve.points[i].draws, end)) + "," +
           Coordinate(Y(curve.points[i].percent));
  }
  out += "\"/>\n";

  // The milestones: a dot each with its own title, targets with their percentage beside where
  // the label finds room (every milestone stays in the description).
  out += "<g>\n";
  std::vector<LabelBox> placed;
  for (const CurveMilestone& milestone : curve.milestones) {
    const bool target = milestone.kind == CurveMilestone::Kind::kTarget;
    const std::string x = Coordinate(X(milestone.point.draws, end));
    const std::string y = Coordinate(Y(milestone.point.percent));
    out += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3.50\" fill=\"" +
           (target ? "#c00000" : "#ffffff") + "\" stroke=\"#c00000\" stroke-width=\"1.50\">";
    out += "<title>" + milestone.percentText + " %: " + milestone.drawsText +
           std::string(w.drawsUnit) + "</title></circle>\n";
    if (target) {
      const double dotX = X(milestone.point.draws, end);
      const double dotY = Y(milestone.point.percent);
      if (const std::optional<LabelBox> box =
              PlaceLabel(dotX, dotY, milestone.percentText.size(), placed)) {
        placed.push_back(*box);
        out += "<text x=\"" + Coordinate(box->anchorX) + "\" y=\"" +
               Coordinate(box->baseline) + "\"" + (box->endAnchored ? " text-anchor=\"end\"" : "") +
               " font-size=\"10\" aria-hidden=\"true\">" + milestone.percentText + "</text>\n";
      }
    }
  }
  out += "</g>\n";
  out += "</svg>\n";
  return out;
}
