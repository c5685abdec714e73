// The messages of a build whose C library has gettext (glibc): the catalogues installed beside
// the program, in the language gettext reads from the locale.

#include <libintl.h>
#include <limits.h>
#include <unistd.h>

#include <clocale>
#include <cstddef>
#include <string>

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

}  // namespace

void UsePlatformMessages(HeadingLanguage) { SetMessageTranslator(Translate); }
