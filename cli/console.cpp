/*
 * Gives consoles without files a WriteFile that refuses, so they need not override it.
 */
#include "cli/console.h"

bool Console::WriteFile(std::string_view, std::string_view) { return false; }
