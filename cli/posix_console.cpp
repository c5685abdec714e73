// The POSIX side of varnodel-calc: main(), the command line as bytes (UTF-8 expected), the
// standard streams through read(2) and write(2), with no buffering of their own, and the
// messages through gettext.

#include <fcntl.h>
#include <libintl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command.h"
#include "cli/console.h"
#include "cli/messages.h"

namespace {

constexpr char kTextDomain[] = "varnodel-calc";

// The folder of the message catalogues: share/locale beside the program's own folder, which
// is the build tree's for a program run where it was built and /usr/share/locale for
// /usr/bin; the configured one when the program cannot tell where it lies.
std::string LocaleDirectory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos) return program.substr(0, slash) + "/../share/locale";
  }
  return VARNODEL_LOCALEDIR;
}

// gettext's translation, after LC_ALL, LC_MESSAGES and LANG (and GNU's LANGUAGE), in UTF-8
// whatever the locale's character set. Set up at the first message, so a run that prints
// only an answer pays nothing for it; the locale's other categories (numbers among them)
// stay those of C.
const char* Translate(const char* english) {
  static const bool ready = [] {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kTextDomain, LocaleDirectory().c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    return true;
  }();
  return ready ? dgettext(kTextDomain, english) : english;
}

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
  std::string LastErrorText() override { return std::strerror(m_error); }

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
  // Only the start of an argument can matter, so a long one is not even measured.
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i], strnlen(argv[i], kArgumentBytesRead));
  PosixConsole console;
  SetMessageTranslator(Translate);
  const HeadingLanguage language = HeadingLanguageFromLocale(
      std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  return RunVarnodelCalc(args, language, console);
}
