#pragma once

#include <string>

#include "platform/win_vocabulary.h"

// A CP932 string, as the dialogs hold the texts of the resources.
class CString {
 public:
  // An empty string.
  CString() = default;

  // Replaces the string with the entry `nID` of the resources' string table, in CP932.
  // Returns TRUE when the entry exists; otherwise the string is emptied and FALSE returned.
  BOOL LoadString(UINT nID);

  // TRUE when the string holds no byte.
  BOOL IsEmpty() const;

  // The bytes, terminated; valid until the string changes.
  operator LPCTSTR() const;

 private:
  std::string m_text;
};
