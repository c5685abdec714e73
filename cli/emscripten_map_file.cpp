// The file mapping of emscripten's C library for its gettext. The library's own __map_file is a
// stub that fails with (void*)-1 where gettext takes a failure to be a null pointer, so a
// message in any locale but C would read from that address. This one maps the file as the C
// library's other platforms do: the whole file, read-only, or a null pointer when it cannot.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>

extern "C" const unsigned char* __map_file(const char* path, std::size_t* size) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  void* map = MAP_FAILED;
  if (fstat(fd, &status) == 0 && status.st_size > 0) {
    map = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_SHARED, fd, 0);
  }
  close(fd);
  if (map == MAP_FAILED) return nullptr;
  *size = static_cast<std::size_t>(status.st_size);
  return static_cast<const unsigned char*>(map);
}
