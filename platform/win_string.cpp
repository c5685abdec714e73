/*
 * Loads resource strings by converting the table's UTF-8 text to CP932.
 */
#include "platform/win_string.h"

#include "platform/codepage/codepage.h"
#include "platform/resource_table.h"

BOOL CString::LoadString(UINT nID) {
  m_text.clear();
  const StringResource* entry = FindStringResource(static_cast<int>(nID));
  if (entry == nullptr) return FALSE;
  // A text that fails to convert leaves the string empty, with TRUE still returned.
  m_text = Utf8ToCp932(entry->text).value_or(std::string());
  return TRUE;
}

BOOL CString::IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }

CString::operator LPCTSTR() const { return m_text.c_str(); }
