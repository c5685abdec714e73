#pragma once

#include <string>
#include <string_view>

#include "calc/planner.h"
#include "cli/milestone_table.h"

// The curve as a small SVG picture (640 x 400), in UTF-8: a title and a description for screen
// readers (role="img", aria-labelledby), the chance in percent over the draws from 0 to the
// curve's end, the axes labelled in `language` with their ticks, and each milestone marked by
// a dot with its own title (targets labelled with their percentage beside the dot, below or
// above, on either side; a label that would cover another is left out of the picture, and the
// description keeps every milestone). `numerator` and
// `denominator` are the CP932 field texts the chance was read from, shown escaped for XML.
// Numbers in the texts are the planner's; coordinates have two decimals. The same request
// gives the same bytes: nothing depends on the process locale, the time or the platform's
// maths. `curve` must not be empty.
std::string CurveAsSvg(const PlanCurve& curve, std::string_view numerator,
                       std::string_view denominator, const DrawPlan& plan,
                       HeadingLanguage language);
