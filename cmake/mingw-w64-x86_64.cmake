# Cross build for 64-bit Windows with Debian's mingw-w64 toolchain (g++-mingw-w64-x86-64).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The posix thread model: its C++ runtime has std::thread, std::mutex and thread_local with
# destructors (the win32 model of GCC 12 has no std::thread), and with -static its thread
# library is linked in, so the programs still need nothing but Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_varnodel_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_varnodel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_varnodel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_varnodel_mingw}-windres)
set(CMAKE_AR ${_varnodel_mingw}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${_varnodel_mingw}-ranlib CACHE FILEPATH "Archive indexer")

set(CMAKE_FIND_ROOT_PATH /usr/${_varnodel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the thread library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# -O2 rather than -O3 for a release: GCC 12 at -O3 reports a false -Wrestrict inside
# std::string. A release is stripped.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release build")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s" CACHE STRING "Linker flags of a release build")
