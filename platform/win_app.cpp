/*
 * Keeps the application object reachable through g_app, which the constructor fills and the
 * destructor clears. AfxWinMain hands the backend an ApplicationStart, whose Start names that
 * object before running its InitInstance.
 */
#include "platform/win_app.h"

#include <utility>

#include "platform/backend.h"
#include "platform/user_api.h"

namespace {

CWinApp* g_app = nullptr;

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
  backend::ApplicationStart start;
  return backend::RunApplication(argc, argv, start);
}

namespace backend {

bool ApplicationStart::HasApplication() const { return g_app != nullptr; }

BOOL ApplicationStart::Start(std::string name) {
  if (g_app == nullptr) return FALSE;
  g_app->SetAppName(std::move(name));
  return g_app->InitInstance();
}

}  // namespace backend
