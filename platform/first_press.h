#pragma once

#include <optional>
#include <string>

// A press of the main dialog's default button that a backend took before the program ran, as
// the page does in the frame it draws before the program has loaded. The application answers it
// at once from the texts of the dialog's controls; the dialog, once made, answers the press again
// as its own.

// What the press writes: the text `text` (CP932) into the control `controlId`.
struct FirstPressAnswer {
  int controlId = 0;
  std::string text;
};

// The text of the control `controlId` as CWnd::GetWindowText copies it into a buffer of
// `maxCount` bytes: CP932, at most maxCount - 1 bytes, never a double-byte character cut.
using FirstPressReader = std::string (*)(int controlId, int maxCount);

// Defined by the application: the answer to the press, or none when it changes nothing.
std::optional<FirstPressAnswer> AnswerFirstPress(FirstPressReader read);
