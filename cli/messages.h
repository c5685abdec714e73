#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/milestone_table.h"

// The language of varnodel-calc's own texts (--help, usage errors and messages). Each text is
// written in English in the code, inside Tr(), which gives it in the language of the run; the
// English text is the key of the catalogues in po/ (xgettext --keyword=Tr
// --flag=Tr:1:c-format collects them). Until a translator is set, every text stays English.

// Gives the text for an English one, or null to keep it. Must give a text that lives as long
// as the program, and for a pattern one with the same %s directives.
using MessageTranslator = const char* (*)(const char* english);

// Sets the translator of every later Tr(); null returns to English. Called once at start-up,
// before the first text; not thread-safe.
void SetMessageTranslator(MessageTranslator translator) noexcept;

// `english` in the language of the run.
const char* Tr(const char* english) noexcept;

// `pattern` with its directives filled in: "%s" takes the next of `args`, "%N$s" the N-th
// (from 1), "%%" is one "%". A directive without its argument gives nothing.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

// The Japanese catalogue built into the program (po/ja.po, compiled in): the translation of
// `english`, or null when the catalogue has none. The translator of the builds whose C
// library has no gettext of its own.
const char* BuiltInJapanese(const char* english) noexcept;

// Sets the translator of the platform for a run whose locale variables ask for `language`:
// gettext's, over the catalogues installed beside the program, where the C library has
// gettext (glibc; it reads the locale itself, LANGUAGE included); the built-in Japanese
// catalogue for a Japanese `language` elsewhere (Windows, emscripten). Defined by
// messages_gettext.cpp or messages_builtin.cpp, as the build chooses.
void UsePlatformMessages(HeadingLanguage language);
