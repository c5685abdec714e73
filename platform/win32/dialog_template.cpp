#include "platform/win32/dialog_template.h"

#include <string>

#include "platform/win32/wide_text.h"

namespace {

// Appends the fields of a template, 16 bits at a time, little-endian as Windows reads them.
class TemplateWriter {
 public:
  void Word(WORD value) { m_words.push_back(value); }
  void Short(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
  void Dword(DWORD value) {
    Word(static_cast<WORD>(value & 0xFFFF));
    Word(static_cast<WORD>(value >> 16));
  }
  // A resource given by number: 0xFFFF, then the number.
  void Ordinal(int value) {
    Word(0xFFFF);
    Word(static_cast<WORD>(value));
  }
  // A terminated UTF-16 string.
  void Text(std::string_view utf8) { WideText(WideFromUtf8(utf8)); }
  void WideText(std::wstring_view text) {
    for (const wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void AlignToDword() {
    if (m_words.size() % 2 != 0) Word(0);
  }

  std::vector<WORD> Take() { return std::move(m_words); }

 private:
  std::vector<WORD> m_words;
};

}  // namespace

std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog, std::wstring_view face) {
  TemplateWriter out;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // signature: the extended form
  out.Dword(0);      // helpID
  out.Dword(dialog.exStyle);
  out.Dword(dialog.style);
  out.Word(static_cast<WORD>(dialog.items.size()));
  out.Short(dialog.x);
  out.Short(dialog.y);
  out.Short(dialog.cx);
  out.Short(dialog.cy);
  out.Word(0);  // no menu
  out.Word(0);  // the system's dialog class
  out.Text(dialog.caption);
  if ((dialog.style & DS_SETFONT) != 0) {
    out.Word(static_cast<WORD>(dialog.font.pointSize));
    out.Word(static_cast<WORD>(dialog.font.weight));
    // The italic flag in the low byte, the character set in the high one.
    out.Word(static_cast<WORD>((dialog.font.italic ? 1 : 0) | ((dialog.font.charset & 0xFF) << 8)));
    if (face.empty()) {
      out.Text(dialog.font.face);
    } else {
      out.WideText(face);
    }
  }
  for (const DialogItemTemplate& item : dialog.items) {
    out.AlignToDword();
    out.Dword(0);  // helpID
    out.Dword(0);  // exStyle
    out.Dword(item.style);
    out.Short(item.x);
    out.Short(item.y);
    out.Short(item.cx);
    out.Short(item.cy);
    out.Dword(static_cast<DWORD>(item.id));
    out.Ordinal(ControlClassEntryOf(item.controlClass).templateOrdinal);
    if (item.iconId != 0) {
      out.Ordinal(item.iconId);
    } else {
      out.Text(item.text);
    }
    out.Word(0);  // no creation data
  }
  return out.Take();
}
