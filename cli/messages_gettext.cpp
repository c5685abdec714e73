// The messages of a build whose C library has gettext (glibc): the catalogues installed beside
// the program, in the language gettext reads from the locale.

#include <libintl.h>
#include <limits.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "cli/messages.h"

namespace {

constexpr char kTextDomain[] = "varnodel-calc";

// The folder of the message catalogues: share/locale beside the program's own folder, which
// is the build tree's for a program run where it was built and /usr/share/locale for
// /usr/bin; the configured one when the program cannot tell where it lies. Written into
// `folder`, with no allocation, so that a message can be given when memory has run out.
const char* LocaleDirectory(char (&folder)[PATH_MAX + 32]) {
  const ssize_t length = readlink("/proc/self/exe", folder, PATH_MAX);
  if (length > 0) {
    folder[length] = '\0';
    if (char* slash = std::strrchr(folder, '/')) {
      std::strcpy(slash, "/../share/locale");
      return folder;
    }
  }
  return VARNODEL_LOCALEDIR;
}

// gettext's translation, after LC_ALL, LC_MESSAGES and LANG (and GNU's LANGUAGE), in UTF-8
// whatever the locale's character set. Set up at the first message, so a run that prints
// only an answer pays nothing for it; the locale's other categories (numbers among them)
// stay those of C. Throws nothing: where memory runs out, gettext gives the English text.
const char* Translate(const char* english) {
  static const bool ready = [] {
    std::setlocale(LC_MESSAGES, "");
    static char folder[PATH_MAX + 32];
    bindtextdomain(kTextDomain, LocaleDirectory(folder));
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    return true;
  }();
  return ready ? dgettext(kTextDomain, english) : english;
}

}  // namespace

void UsePlatformMessages(HeadingLanguage) { SetMessageTranslator(Translate); }
