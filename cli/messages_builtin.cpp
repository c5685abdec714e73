// The messages of a build without gettext of its own (Windows, emscripten): the catalogue
// compiled into the program, in the language the headings of --table follow.

#include "cli/messages.h"

void UsePlatformMessages(HeadingLanguage language) {
  SetMessageTranslator(language == HeadingLanguage::kJapanese ? BuiltInJapanese : nullptr);
}
