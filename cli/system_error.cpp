/*
 * Turns a failed system call's error number into a message in two steps. An errno value or a
 * Windows error code is first mapped to a SystemError, the kind both platforms share, and that
 * kind is then given its text through Tr. A number outside the tables yields no kind, which leaves
 * the choice of fallback to the caller, as PosixConsole does with strerror. No state is kept here,
 * so a caller must save the number before another call can overwrite it.
 */
#include "cli/system_error.h"

#include <cerrno>

#include "cli/messages.h"

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a new SystemError that was given no text.
const char* SystemErrorText(SystemError error) noexcept {
  switch (error) {
    case SystemError::kNoSpace:
      return Tr("No space left on device");
    case SystemError::kQuotaExceeded:
      return Tr("Disk quota exceeded");
    case SystemError::kFileTooLarge:
      return Tr("File too large");
    case SystemError::kPermissionDenied:
      return Tr("Permission denied");
    case SystemError::kNotFound:
      return Tr("No such file or directory");
    case SystemError::kNotADirectory:
      return Tr("Not a directory");
    case SystemError::kIsADirectory:
      return Tr("Is a directory");
    case SystemError::kReadOnly:
      return Tr("Read-only file system");
    case SystemError::kNameTooLong:
      return Tr("File name too long");
    case SystemError::kInvalidName:
      return Tr("Invalid file name");
    case SystemError::kTooManyLinks:
      return Tr("Too many levels of symbolic links");
    case SystemError::kInUse:
      return Tr("The file is in use");
    case SystemError::kBrokenPipe:
      return Tr("Broken pipe");
    case SystemError::kBadHandle:
      return Tr("Bad file descriptor");
    case SystemError::kInputOutput:
      return Tr("Input/output error");
    case SystemError::kOutOfMemory:
      return Tr("Cannot allocate memory");
    case SystemError::kTooManyOpenFiles:
      return Tr("Too many open files");
    case SystemError::kWouldBlock:
      return Tr("Resource temporarily unavailable");
    case SystemError::kInvalidArgument:
      return Tr("Invalid argument");
  }
  // Reached only for a value that matches no case; the pointer stays non-null, since callers such
  // as LastErrorText build a std::string from it.
  return "";
}

// Several numbers may share one kind: EMFILE (the process's limit) and ENFILE (the system's) both
// become kTooManyOpenFiles. No errno here leads to kInvalidName; only the Windows table gives it.
std::optional<SystemError> SystemErrorOfErrno(int value) noexcept {
  switch (value) {
    case ENOSPC:
      return SystemError::kNoSpace;
#ifdef EDQUOT
    // Guarded because not every platform's errno.h defines this macro.
    case EDQUOT:
      return SystemError::kQuotaExceeded;
#endif
    case EFBIG:
      return SystemError::kFileTooLarge;
    case EACCES:
    case EPERM:
      return SystemError::kPermissionDenied;
    case ENOENT:
      return SystemError::kNotFound;
    case ENOTDIR:
      return SystemError::kNotADirectory;
    case EISDIR:
      return SystemError::kIsADirectory;
    case EROFS:
      return SystemError::kReadOnly;
    case ENAMETOOLONG:
      return SystemError::kNameTooLong;
    case ELOOP:
      return SystemError::kTooManyLinks;
    case ETXTBSY:
      return SystemError::kInUse;
    case EPIPE:
      return SystemError::kBrokenPipe;
    case EBADF:
      return SystemError::kBadHandle;
    case EIO:
      return SystemError::kInputOutput;
    case ENOMEM:
      return SystemError::kOutOfMemory;
    case EMFILE:
    case ENFILE:
      return SystemError::kTooManyOpenFiles;
    // EWOULDBLOCK has the same value on common systems, Linux among them, where a case of its own
    // would be a duplicate label and not compile.
    case EAGAIN:
      return SystemError::kWouldBlock;
    case EINVAL:
      return SystemError::kInvalidArgument;
    default:
      return std::nullopt;
  }
}

// Takes Windows codes only, as the two numberings clash: 5 is access denied here but EIO on Linux,
// and 32 is a sharing violation here but EPIPE there. kIsADirectory, kTooManyLinks and kWouldBlock
// are never returned.
std::optional<SystemError> SystemErrorOfWindowsCode(unsigned long code) noexcept {
  // The codes as winerror.h numbers them, so that every build can map them.
  switch (code) {
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
      return SystemError::kNoSpace;
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED
      return SystemError::kQuotaExceeded;
    case 223:  // ERROR_FILE_TOO_LARGE
      return SystemError::kFileTooLarge;
    case 5:  // ERROR_ACCESS_DENIED
      return SystemError::kPermissionDenied;
    // A missing file, folder, drive or network name all end in the same text.
    case 2:   // ERROR_FILE_NOT_FOUND
    case 3:   // ERROR_PATH_NOT_FOUND
    case 15:  // ERROR_INVALID_DRIVE
    case 53:  // ERROR_BAD_NETPATH
    case 67:  // ERROR_BAD_NET_NAME
      return SystemError::kNotFound;
    case 267:  // ERROR_DIRECTORY
      return SystemError::kNotADirectory;
    case 19:  // ERROR_WRITE_PROTECT
      return SystemError::kReadOnly;
    case 206:  // ERROR_FILENAME_EXCED_RANGE
      return SystemError::kNameTooLong;
    case 123:  // ERROR_INVALID_NAME
    case 161:  // ERROR_BAD_PATHNAME
      return SystemError::kInvalidName;
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
      return SystemError::kInUse;
    case 109:  // ERROR_BROKEN_PIPE
    case 232:  // ERROR_NO_DATA (the pipe is being closed)
      return SystemError::kBrokenPipe;
    case 6:  // ERROR_INVALID_HANDLE
      return SystemError::kBadHandle;
    case 21:    // ERROR_NOT_READY
    case 23:    // ERROR_CRC
    case 31:    // ERROR_GEN_FAILURE
    case 1117:  // ERROR_IO_DEVICE
      return SystemError::kInputOutput;
    case 8:   // ERROR_NOT_ENOUGH_MEMORY
    case 14:  // ERROR_OUTOFMEMORY
      return SystemError::kOutOfMemory;
    case 4:  // ERROR_TOO_MANY_OPEN_FILES
      return SystemError::kTooManyOpenFiles;
    case 87:  // ERROR_INVALID_PARAMETER
      return SystemError::kInvalidArgument;
    default:
      return std::nullopt;
  }
}
