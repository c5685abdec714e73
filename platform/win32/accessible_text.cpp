/*
 * Answers a screen reader's question to a dialog control with the system's accessible object
 * wrapped in one that replaces its name and description. ApplyAccessibleTexts subclasses the
 * controls that have a text and hands the subclass a pointer to it. On WM_GETOBJECT,
 * NamedControlProc loads the DLLs, has the system make its object, wraps it in a NamedAccessible
 * and returns that as the message's result. Where a step before the wrapping fails, the control's
 * ordinary processing answers instead.
 */
#include "platform/win32/accessible_text.h"

// The interface identifiers are defined here: the import library of oleacc would hand out its
// DLL's exported data under their names, which is no GUID.
// clang-format off
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <string>

#include "platform/win32/accessibility_dlls.h"
#include "platform/win32/wide_text.h"

namespace {

// The system's accessible object of a control, with the name and description of the control
// itself (CHILDID_SELF) replaced; everything else is the system's.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to inner without an AddRef; the destructor releases it. The
  // texts are converted and copied here, so the object does not need the AccessibleText
  // afterwards, which matters because a reader may hold it longer than the message lasts.
  NamedAccessible(IAccessible* inner, const AccessibleText& text, const AccessibilityDlls& dlls)
      : m_inner(inner),
        m_dlls(dlls),
        m_name(WideFromUtf8(text.name)),
        m_description(WideFromUtf8(text.description)) {}
  // A copy would release m_inner a second time.
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      // The pointer handed out carries a reference of its own, which the receiver releases.
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
  // The count is kept in a local because m_references is gone once the object has deleted itself.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return m_inner->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return m_inner->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return m_inner->GetIDsOfNames(riid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return m_inner->Invoke(id, riid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: the name and description of the control itself are the template's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // An entry may give a description and no name: the empty name then falls through to the
    // system's. Child elements, such as the items of a list, do too.
    if (IsSelf(child) && !m_name.empty()) return Text(m_name, name);
    return m_inner->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && !m_description.empty()) return Text(m_description, description);
    return m_inner->get_accDescription(child, description);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return m_inner->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return m_inner->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    // Children come back as the system's own objects, not wrapped.
    return m_inner->get_accChild(child, dispatch);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return m_inner->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return m_inner->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return m_inner->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return m_inner->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return m_inner->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return m_inner->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return m_inner->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return m_inner->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return m_inner->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return m_inner->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return m_inner->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return m_inner->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return m_inner->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return m_inner->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return m_inner->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return m_inner->put_accValue(child, value);
  }

 private:
  // Private, so that the object can end only through Release and must live on the heap.
  ~NamedAccessible() { m_inner->Release(); }

  // CHILDID_SELF is 0 in a VT_I4 variant. A child's number, or a variant of another type, goes to
  // the inner object.
  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }

  // The BSTR is a fresh allocation that passes to the caller, who frees it. The length is given
  // explicitly, so the copy does not depend on a terminator.
  HRESULT Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = m_dlls.sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  IAccessible* m_inner;
  // Refers to the static state behind LoadAccessibilityDlls, which outlives the objects made here.
  const AccessibilityDlls& m_dlls;
  std::wstring m_name;
  std::wstring m_description;
  // Starts at 1 for the creator's reference, which NamedControlProc releases.
  LONG m_references = 1;
};

// The procedure and this number together identify the subclass, so setting and removing must use
// the same pair.
constexpr UINT_PTR kSubclassId = 1;

// data is the address of the control's AccessibleText inside the dialog template, so the template
// must stay in place as long as the control's window exists.
LRESULT CALLBACK NamedControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data) {
  const AccessibilityDlls* dlls = nullptr;
  // The object identifier is a signed 32-bit value, and lParam may be wider. With OBJID_CLIENT
  // being -4, both 0x00000000FFFFFFFC and 0xFFFFFFFFFFFFFFFC become -4 through the cast and match.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    dlls = LoadAccessibilityDlls();
  }
  if (dlls != nullptr) {
    IAccessible* inner = nullptr;
    if (SUCCEEDED(dlls->createStdAccessibleObject(hWnd, OBJID_CLIENT, IID_IAccessible,
                                                  reinterpret_cast<void**>(&inner)))) {
      auto* named =
          new NamedAccessible(inner, *reinterpret_cast<const AccessibleText*>(data), *dlls);
      // LresultFromObject takes its own reference for the reader, so the creator's can be dropped
      // right after it. Releasing first would destroy the object before it was handed over.
      const LRESULT result = dlls->lresultFromObject(IID_IAccessible, wParam, named);
      named->Release();
      return result;
    }
  } else if (message == WM_NCDESTROY) {
    // The last message of the window: the subclass must be taken off before the window is gone.
    // The message still goes on to the control below.
    RemoveWindowSubclass(hWnd, &NamedControlProc, kSubclassId);
  }
  return DefSubclassProc(hWnd, message, wParam, lParam);
}

}  // namespace

void ApplyAccessibleTexts(HWND dialog, const DialogTemplate& dialogTemplate) {
  // By reference, because the address of the element itself is given to the subclass; a copy would
  // be gone after the loop's turn.
  for (const AccessibleText& text : dialogTemplate.accessibleTexts) {
    if (text.name.empty() && text.description.empty()) continue;
    // A text whose control the dialog does not have is passed over.
    if (const HWND control = GetDlgItem(dialog, text.id); control != nullptr) {
      SetWindowSubclass(control, &NamedControlProc, kSubclassId,
                        reinterpret_cast<DWORD_PTR>(&text));
    }
  }
}
