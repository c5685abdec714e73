// The POSIX side of varnodel-calc: main(), the command line as bytes (UTF-8 expected), and
// the standard streams through read(2) and write(2), with no buffering of their own.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/out_of_memory.h"
#include "cli/system_error.h"

namespace {

class PosixConsole final : public Console {
 public:
  std::ptrdiff_t ReadIn(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t count = read(STDIN_FILENO, buffer, size);
      if (count >= 0) return count;
      if (errno == EINTR) continue;
      m_error = errno;
      return -1;
    }
  }

  bool WriteOut(std::string_view utf8) override { return WriteAll(STDOUT_FILENO, utf8); }
  bool WriteErr(std::string_view utf8) override { return WriteAll(STDERR_FILENO, utf8); }
  bool OutIsTerminal() override { return isatty(STDOUT_FILENO) == 1; }
  // In the language of the messages where the catalogues know the error, else the C library's
  // English words.
  std::string LastErrorText() override {
    if (const std::optional<SystemError> known = SystemErrorOfErrno(m_error)) {
      return SystemErrorText(*known);
    }
    return std::strerror(m_error);
  }

  bool WriteFile(std::string_view utf8Path, std::string_view bytes) override {
    const std::string path(utf8Path);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      m_error = errno;
      return false;
    }
    bool written = WriteAll(fd, bytes);
    if (close(fd) != 0 && written) {
      m_error = errno;
      written = false;
    }
    return written;
  }

 private:
  bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(fd, bytes.data(), bytes.size());
      if (count >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(count));
        continue;
      }
      if (errno == EINTR) continue;
      m_error = errno;
      return false;
    }
    return true;
  }

  int m_error = 0;
};

}  // namespace

int main(int argc, char** argv) {
  PosixConsole console;
  const HeadingLanguage language = HeadingLanguageFromLocale(
      std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  UsePlatformMessages(language);
  const OutOfMemoryGuard outOfMemory(console);
  try {
    // Only the start of an argument can matter, so a long one is not even measured.
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
      args.emplace_back(argv[i], strnlen(argv[i], kArgumentBytesRead));
    }
    return RunVarnodelCalc(args, language, console);
  } catch (const std::bad_alloc&) {
    return outOfMemory.Report();
  }
}
