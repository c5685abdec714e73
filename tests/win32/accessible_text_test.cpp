#include <gtest/gtest.h>

// The interface identifiers are defined here: the import library of oleacc would hand out its
// DLL's exported data under their names, which is no GUID.
// clang-format off
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <string>

#include "platform/dialog.h"
#include "platform/resource_table.h"
#include "platform/win32/wide_text.h"
#include "res/resource.h"
#include "tests/win32/win32_test_support.h"

// What a screen reader reads of the calculator: each control's accessible object, as the
// system gives it for the control's window, carries the name and description of the
// template's accessible texts and the system's own role and value.

namespace {

struct ReaderView {
  std::wstring name;
  std::wstring description;
  long role = 0;
  std::wstring value;
};

std::wstring Take(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

ReaderView ReadControl(HWND control) {
  ReaderView view;
  IAccessible* object = nullptr;
  EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  if (object == nullptr) return view;
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) view.name = Take(text);
  text = nullptr;
  if (object->get_accDescription(self, &text) == S_OK) view.description = Take(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) view.value = Take(text);
  VARIANT role = {};
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) view.role = role.lVal;
  object->Release();
  return view;
}

class AccessibleTextTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(AccessibleTextTest, EveryNamedControlReadsAsTheTemplateSays) {
  const DialogTemplate& layout = *FindDialogTemplate(IDD_CALCULATOR);
  ASSERT_FALSE(layout.accessibleTexts.empty());
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    for (const AccessibleText& text : layout.accessibleTexts) {
      SCOPED_TRACE(text.id);
      const ReaderView view = ReadControl(Control(window, text.id));
      EXPECT_EQ(view.name, WideFromUtf8(text.name));
      EXPECT_EQ(view.description, WideFromUtf8(text.description));
      // The role stays the system's: a field is text. (Wine's objects know no push button.)
      if (text.id != IDOK) {
        EXPECT_EQ(view.role, ROLE_SYSTEM_TEXT);
      }
    }
  });
}

TEST_F(AccessibleTextTest, ReaderSeesTheResultOfAPress) {
  CDialog dialog(IDD_CALCULATOR);
  RunModal(dialog, [&](HWND window) {
    dialog.GetDlgItem(IDC_WIN_PERCENT)->SetWindowText("63.27");
    EXPECT_EQ(ReadControl(Control(window, IDC_WIN_PERCENT)).value, L"63.27");
  });
}

}  // namespace
