#include "platform/win_app.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include "platform/backend.h"
#include "platform/user_api.h"

namespace {

CWinApp* g_app = nullptr;

// The program's status when its memory ran out.
constexpr int kExitOutOfMemory = 5;
std::terminate_handler g_defaultTerminate = nullptr;

// One line on standard error (where there is one) and the status; stdio's standard error is
// unbuffered, so writing the line takes no memory.
[[noreturn]] void EndOutOfMemory() {
  std::fputs("varnodel: out of memory\n", stderr);
  std::_Exit(kExitOutOfMemory);
}

// A std::bad_alloc that nothing caught, thrown through a toolkit's event loop or a noexcept
// function, ends the program as one that reaches AfxWinMain does.
[[noreturn]] void EndUncaught() {
  if (const std::exception_ptr exception = std::current_exception()) {
    try {
      std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
      EndOutOfMemory();
    } catch (...) {
    }
  }
  if (g_defaultTerminate != nullptr) g_defaultTerminate();
  std::abort();
}

}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::OnHelp() {}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_registryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
  // Taken again after each assignment, since assigning may move the string's buffer and leave the
  // old pointer dangling.
  m_pszRegistryKey = m_registryKey.c_str();
}

void CWinApp::SetAppName(std::string name) {
  m_appName = std::move(name);
  m_pszAppName = m_appName.c_str();
}

CWinApp* AfxGetApp() { return g_app; }

void AfxEnableControlContainer() {}

int AfxWinMain(int argc, char* argv[]) {
  // operator new that finds no memory ends the program at once, before an exception that
  // might find none for itself.
  std::set_new_handler(EndOutOfMemory);
  g_defaultTerminate = std::set_terminate(EndUncaught);
  try {
    backend::ApplicationStart start;
    return backend::RunApplication(argc, argv, start);
  } catch (const std::bad_alloc&) {
    EndOutOfMemory();
  }
}

namespace backend {

bool ApplicationStart::HasApplication() const { return g_app != nullptr; }

BOOL ApplicationStart::Start(std::string name) {
  if (g_app == nullptr) return FALSE;
  g_app->SetAppName(std::move(name));
  return g_app->InitInstance();
}

}  // namespace backend
