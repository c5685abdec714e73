/*
 * Resolves the COM, string and accessibility functions at run time and keeps them, with the
 * outcome, in one static LoadState. LoadAccessibilityDlls fills it once and hands out a pointer
 * into it; ReleaseAccessibilityDlls reads the same state to balance the COM start.
 */
#include "platform/win32/accessibility_dlls.h"

#include <windows.h>

namespace {

struct LoadState {
  bool tried = false;
  bool loaded = false;
  bool comStarted = false;
  decltype(&CoUninitialize) coUninitialize = nullptr;
  AccessibilityDlls functions;
};

LoadState& State() {
  static LoadState state;
  return state;
}

// A DLL of the system folder only: never one that lies beside the program or in the current
// folder.
HMODULE LoadSystemDll(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A null module counts as not found, so Load can check modules and functions in one chain.
template <typename Function>
bool Find(HMODULE dll, const char* name, Function& function) {
  if (dll == nullptr) return false;
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
  return function != nullptr;
}

bool Load(LoadState& state) {
  const HMODULE ole32 = LoadSystemDll(L"ole32.dll");
  const HMODULE oleaut32 = LoadSystemDll(L"oleaut32.dll");
  const HMODULE oleacc = LoadSystemDll(L"oleacc.dll");
  decltype(&CoInitializeEx) coInitializeEx = nullptr;
  AccessibilityDlls& f = state.functions;
  if (!Find(ole32, "CoInitializeEx", coInitializeEx) ||
      !Find(ole32, "CoUninitialize", state.coUninitialize) ||
      !Find(oleaut32, "SysAllocStringLen", f.sysAllocStringLen) ||
      !Find(oleacc, "CreateStdAccessibleObject", f.createStdAccessibleObject) ||
      !Find(oleacc, "LresultFromObject", f.lresultFromObject)) {
    return false;
  }
  // S_FALSE: the thread had COM already, which the matching uninitialise still ends.
  const HRESULT com = coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The thread already has COM in the other apartment model. The functions are usable, but this
  // call took no reference, so comStarted stays false and nothing is uninitialised later.
  if (com == RPC_E_CHANGED_MODE) return true;
  if (FAILED(com)) return false;
  state.comStarted = true;
  return true;
}

}  // namespace

const AccessibilityDlls* LoadAccessibilityDlls() {
  LoadState& state = State();
  if (!state.tried) {
    // Set before loading, so a failure is remembered and not tried again.
    state.tried = true;
    state.loaded = Load(state);
  }
  return state.loaded ? &state.functions : nullptr;
}

void ReleaseAccessibilityDlls() {
  LoadState& state = State();
  if (state.comStarted) {
    state.coUninitialize();
    state.comStarted = false;
  }
}
