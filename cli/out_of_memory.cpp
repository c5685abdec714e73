#include "cli/out_of_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/messages.h"

namespace {

const OutOfMemoryGuard* g_guard = nullptr;
std::terminate_handler g_previous = nullptr;
std::new_handler g_previousNew = nullptr;

// operator new found no memory: the run ends here, before an exception that might find no memory
// for itself (the C++ runtime would then call std::terminate with no exception to tell why).
[[noreturn]] void EndAtFailedNew() {
  if (const OutOfMemoryGuard* guard = g_guard) {
    // Once: a console that needs memory to write the line comes back here.
    g_guard = nullptr;
    std::_Exit(guard->Report());
  }
  std::_Exit(kExitOutOfMemory);
}

[[noreturn]] void EndOnOutOfMemory() {
  if (const OutOfMemoryGuard* guard = g_guard) {
    // Once: should anything below end in std::terminate again, the default handler ends it.
    g_guard = nullptr;
    if (const std::exception_ptr exception = std::current_exception()) {
      try {
        std::rethrow_exception(exception);
      } catch (const std::bad_alloc&) {
        std::_Exit(guard->Report());
      } catch (...) {
      }
    }
  }
  if (g_previous != nullptr) g_previous();
  std::abort();
}

}  // namespace

OutOfMemoryGuard::OutOfMemoryGuard(Console& console) noexcept : m_console(console) {
  g_guard = this;
  g_previous = std::set_terminate(EndOnOutOfMemory);
  g_previousNew = std::set_new_handler(EndAtFailedNew);
}

OutOfMemoryGuard::~OutOfMemoryGuard() {
  std::set_new_handler(g_previousNew);
  std::set_terminate(g_previous);
  g_guard = nullptr;
}

int OutOfMemoryGuard::Report() const noexcept {
  // The line is put together in place: there may be no memory for a string.
  char line[256];
  std::size_t length = 0;
  for (const std::string_view part : {std::string_view("varnodel-calc: "),
                                      std::string_view(Tr("out of memory")),
                                      std::string_view("\n")}) {
    const std::size_t count = std::min(part.size(), sizeof line - 1 - length);
    std::memcpy(line + length, part.data(), count);
    length += count;
  }
  line[length > 0 ? length - 1 : 0] = '\n';
  // A console that needs memory to write leaves the status alone to say it.
  try {
    m_console.WriteErr(std::string_view(line, length));
  } catch (...) {
  }
  return kExitOutOfMemory;
}
