// The calculator's answer to a press of "enter" made in the page's first frame (the window the
// page draws before the program runs, res/web/first_frame.js), given as soon as the program is
// loaded and before its window is made: the four fields are read as the calculator reads them
// (their first kFieldReadLimit - 1 bytes in CP932), ResolveEnter decides, and the field it
// answers is written in the frame. The program's window then takes the frame over with the
// press, which it answers itself as it would have (start.js).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/fields.h"
#include "calc/resolve.h"
#include "platform/codepage/codepage.h"
#include "res/resource.h"

namespace {

// The calculator's fields and their controls, in the order of CalcFieldTexts.
struct FirstFrameField {
  CalcField field;
  int controlId;
  std::string_view CalcFieldTexts::*text;
};

constexpr FirstFrameField kFields[] = {
    {CalcField::kNumerator, IDC_NUMERATOR, &CalcFieldTexts::numerator},
    {CalcField::kDenominator, IDC_DENOMINATOR, &CalcFieldTexts::denominator},
    {CalcField::kRepetitions, IDC_REPETITIONS, &CalcFieldTexts::repetitions},
    {CalcField::kWinPercent, IDC_WIN_PERCENT, &CalcFieldTexts::winPercent},
};

// Copies at most `capacity` UTF-16 code units of the start of the text of the first frame's
// field of control `id`; returns how many.
EM_JS(int, vn_first_frame_text, (int id, char16_t* buffer, int capacity), {
  const text = VarnodelFirstFrame.text(id);
  const length = Math.min(text.length, capacity);
  for (let i = 0; i < length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
  return length;
});

EM_JS(void, vn_first_frame_answer, (int id, const char16_t* text, int length), {
  let value = "";
  for (let i = 0; i < length; ++i) value += String.fromCharCode(HEAPU16[(text >> 1) + i]);
  VarnodelFirstFrame.answer(id, value);
});

}  // namespace

// Answers the first frame's press; the page calls it only while the frame is there with a
// press kept.
extern "C" EMSCRIPTEN_KEEPALIVE void varnodel_answer_first_frame() {
  // A character is at most two units and gives at least one byte: these units reach past what
  // the read keeps.
  constexpr std::size_t kUnits = 2 * kFieldReadLimit;
  std::string read[std::size(kFields)];
  CalcFieldTexts texts;
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    std::u16string units(kUnits, u'\0');
    units.resize(static_cast<std::size_t>(
        vn_first_frame_text(kFields[i].controlId, units.data(), static_cast<int>(kUnits))));
    read[i] = Utf16ToCp932Prefix(units, kFieldReadLimit - 1);
    texts.*kFields[i].text = read[i];
  }
  if (const std::optional<FieldUpdate> update = ResolveEnter(texts)) {
    for (const FirstFrameField& field : kFields) {
      if (field.field != update->field) continue;
      const std::u16string text = Cp932ToUtf16(update->text);
      vn_first_frame_answer(field.controlId, text.data(), static_cast<int>(text.size()));
    }
  }
}
