#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_table.h"
#include "platform/win_vocabulary.h"

// Puts `face` into `font`, cut to what its face name holds.
void SetFace(LOGFONTW& font, std::wstring_view face);

// The faces to try, best first, when a template's face is not installed: Mincho faces for a
// Mincho face, Gothic UI faces for any other, under the names Windows and the usual Japanese
// font packages give them (the IPA fonts among them, by their English and Japanese names).
std::span<const std::wstring_view> FallbackFaces(std::wstring_view templateFace);

// The face to show a dialog's texts in: `templateFace` when `shows(templateFace)`; else the
// first of FallbackFaces(templateFace) that shows them; else the first of `installedFaces()`
// (the installed faces of the Japanese character set, asked for only then) that does; else
// an empty string, when no face shows them. `shows(face)` tells whether the font the system
// makes for `face` has a glyph for every character of the texts.
std::wstring ChooseFace(std::wstring_view templateFace,
                        const std::function<bool(std::wstring_view)>& shows,
                        const std::function<std::vector<std::wstring>()>& installedFaces);

// How the texts of a dialog come out in one face.
struct FaceFit {
  bool shows = false;          // the font has a glyph for every character of the texts
  bool proportionate = false;  // its line height is in proportion to its size
  double worst = 0;            // the widest text over the room of its control; <= 1: all fit
  bool Fits() const { return shows && proportionate && worst <= 1.0; }
};

// The face to show a dialog in, where a face the system makes for a name may show every
// character and still come out too narrow or too tall for the dialog (a fixed-pitch face in
// place of a proportional one, a mathematical face with lines twice its size): the first of
// `templateFace`, FallbackFaces(templateFace) and `installedFaces()` (asked for only when
// needed) in which every text fits (FaceFit::Fits); failing all, of the faces that show the
// texts, the one whose texts fit best, a proportionate one before any other; an empty string
// when no face shows them. `measure(face)` tells how the texts come out in `face`.
std::wstring ChooseFittingFace(std::wstring_view templateFace,
                               const std::function<FaceFit(std::wstring_view)>& measure,
                               const std::function<std::vector<std::wstring>()>& installedFaces);

// How the static and button texts of `dialogTemplate` (and its caption, for the glyphs) come
// out in the font made for `face` at the template font's size, weight and slant, as the dialog
// manager makes it on a screen device context: each control's room in pixels from its dialog
// units with the dialog manager's base units of that font (the average width of "A".."Z",
// "a".."z" and the font's height), less a button's margins; a text's width as
// GetTextExtentPoint32W gives it, its access-key marks left out, over as many lines as a
// wrapping static's height holds. A line height above kMaxLineHeightRatio of the font's size
// is out of proportion.
inline constexpr double kMaxLineHeightRatio = 1.5;
FaceFit MeasureFace(std::wstring_view face, const DialogTemplate& dialogTemplate);

// Whether the font made for `face` at the template font's size, weight and slant, as the
// dialog manager makes it, has a glyph for every character of `text` (control characters
// aside), as GetGlyphIndicesW reports on a screen device context.
bool FaceShows(std::wstring_view face, const DialogFontTemplate& font, std::wstring_view text);

// Whether the font the system makes for `font` has a glyph for every character of `text`
// (control characters aside), as GetGlyphIndicesW reports.
bool FontShows(const LOGFONTW& font, std::wstring_view text);

// The face to show `text` in where the system draws it in `font` (its menu font, say): empty
// when `font` itself shows it; else ChooseFace's choice for `font`'s face at `font`'s size,
// weight and slant, so a Japanese face of the kind the dialogs fall back to; empty too when no
// installed face shows it.
std::wstring FaceInPlaceOf(const LOGFONTW& font, std::wstring_view text);

// The face a dialog of `dialogTemplate` is shown in: ChooseFittingFace over the fonts installed
// here, measured with MeasureFace, at the template's point size (so its dialog units still
// follow the font). When no face shows its texts, the template's own face, and the first time
// in the process a message box says, in English (readable in any font), which fonts to
// install. The choice is made once per dialog template.
std::wstring DialogFace(const DialogTemplate& dialogTemplate);
