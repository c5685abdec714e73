#pragma once

#include "cli/console.h"

// Out of memory ends varnodel-calc with one line on standard error and kExitOutOfMemory, never
// an abort. An OutOfMemoryGuard, made at the start of main() once the language is set, ends the
// run where operator new finds no memory (its new handler), so that no exception is needed
// that might itself find none; a std::bad_alloc thrown otherwise that would end the program
// through std::terminate (thrown through a noexcept function or out of a destructor) it ends
// by its terminate handler; main() itself catches the one that reaches it and answers with
// Report(). Output not yet written is lost; what was written stays. The line is in the language of Tr(), whose translators allocate
// nothing that can fail. One guard at a time; the console outlives it.
class OutOfMemoryGuard {
 public:
  explicit OutOfMemoryGuard(Console& console) noexcept;
  ~OutOfMemoryGuard();
  OutOfMemoryGuard(const OutOfMemoryGuard&) = delete;
  OutOfMemoryGuard& operator=(const OutOfMemoryGuard&) = delete;

  // Writes the line to standard error; returns kExitOutOfMemory. Allocates nothing of its own.
  int Report() const noexcept;

 private:
  Console& m_console;
};
