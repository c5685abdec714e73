#pragma once

#include <optional>

// The failures of the system that varnodel-calc can meet when it reads standard input, writes
// standard output or writes the file of --plot, whatever numbers its platform gives them
// (errno values, GetLastError codes). Each has a text in the catalogues, so that the reason in
// a message is in the language of the rest of it.
enum class SystemError {
  kNoSpace,
  kQuotaExceeded,
  kFileTooLarge,
  kPermissionDenied,
  kNotFound,
  kNotADirectory,
  kIsADirectory,
  kReadOnly,
  kNameTooLong,
  kInvalidName,
  kTooManyLinks,
  kInUse,
  kBrokenPipe,
  kBadHandle,
  kInputOutput,
  kOutOfMemory,
  kTooManyOpenFiles,
  kWouldBlock,
  kInvalidArgument,
};

// The text of `error` in the language of Tr(). In English, the words of the GNU C library's
// strerror where it has the error.
const char* SystemErrorText(SystemError error) noexcept;

// The error of an errno value, or none for a value it does not know.
std::optional<SystemError> SystemErrorOfErrno(int value) noexcept;

// The error of a Windows GetLastError code, or none for a code it does not know.
std::optional<SystemError> SystemErrorOfWindowsCode(unsigned long code) noexcept;
