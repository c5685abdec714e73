// The page's first frame (drawn before the program runs, res/web/first_frame.js) keeps a press
// of its default button; start.js calls varnodel_answer_first_frame as soon as the program is
// loaded, before its window is made, and the application's answer is written into the frame.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/first_press.h"

namespace {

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

// The frame's field `controlId` as GetWindowText reads a control into `maxCount` bytes.
std::string ReadFirstFrameField(int controlId, int maxCount) {
  if (maxCount < 1) return {};
  // A character is at most two units and gives at least one byte: these units reach past what
  // the read keeps.
  const std::size_t units = 2 * static_cast<std::size_t>(maxCount);
  std::u16string text(units, u'\0');
  text.resize(static_cast<std::size_t>(
      vn_first_frame_text(controlId, text.data(), static_cast<int>(units))));
  return Utf16ToCp932Prefix(text, static_cast<std::size_t>(maxCount) - 1);
}

}  // namespace

// Answers the first frame's press; the page calls it only while the frame is there with a
// press kept.
extern "C" EMSCRIPTEN_KEEPALIVE void varnodel_answer_first_frame() {
  if (const std::optional<FirstPressAnswer> answer = AnswerFirstPress(ReadFirstFrameField)) {
    const std::u16string text = Cp932ToUtf16(answer->text);
    vn_first_frame_answer(answer->controlId, text.data(), static_cast<int>(text.size()));
  }
}
