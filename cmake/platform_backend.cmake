# The backend of the windowing layer, chosen once for the whole build: the folder of platform/
# that carries the layer out, and with it the code page implementation of platform/codepage.
# Its default follows the target system; a backend the target cannot run is refused here.
#   qt     Qt 6 Widgets and X11/Wayland (Linux and other Unix systems); code page: iconv
#   win32  the Win32 API (Windows);                                      code page: Windows' 932
#   web    the browser (emscripten);                                     code page: a table
#   headless  in memory, no toolkit and no display, for the tests of the dialogs' rules on any
#          target (VARNODEL_PLATFORM_BACKEND=headless);                  code page: a table
set(_varnodel_backends qt win32 web headless)
if(WIN32)
  set(_varnodel_default_backend win32)
elseif(EMSCRIPTEN)
  set(_varnodel_default_backend web)
else()
  set(_varnodel_default_backend qt)
endif()
varnodel_choice(VARNODEL_PLATFORM_BACKEND "${_varnodel_default_backend}"
                "Backend of the windowing layer: ${_varnodel_backends}" ${_varnodel_backends})
if(WIN32)
  set(_varnodel_target_system "Windows")
  set(_varnodel_target_backend win32)
elseif(EMSCRIPTEN)
  set(_varnodel_target_system "emscripten")
  set(_varnodel_target_backend web)
else()
  set(_varnodel_target_system "${CMAKE_SYSTEM_NAME}")
  set(_varnodel_target_backend qt)
endif()
if(NOT VARNODEL_PLATFORM_BACKEND STREQUAL _varnodel_target_backend AND
   NOT VARNODEL_PLATFORM_BACKEND STREQUAL "headless")
  message(FATAL_ERROR "The ${VARNODEL_PLATFORM_BACKEND} backend does not run on "
                      "${_varnodel_target_system}: this target takes the "
                      "${_varnodel_target_backend} backend (-DVARNODEL_PLATFORM_BACKEND="
                      "${_varnodel_target_backend}, or leave it unset).")
endif()

# What the rest of the build takes from the backend, so that only platform/ and cmake/ name it:
#   VARNODEL_APP_ICONS             the form of the icon in the resource table (res/CMakeLists.txt):
#                                  pixels, none (the program's own resources) or site (the page's)
#   VARNODEL_BACKEND_TEST_FOLDERS  the folders of tests/ that test the desktop program over it
#   VARNODEL_CORE_TESTS            whether the build has the tests of the core, the code page and
#                                  the command line too (a headless build leaves them to the
#                                  build of the target's own backend)
#   varnodel_add_desktop_program   makes the desktop program
set(VARNODEL_CORE_TESTS ON)
if(VARNODEL_PLATFORM_BACKEND STREQUAL "win32")
  set(VARNODEL_APP_ICONS none)
  set(VARNODEL_BACKEND_TEST_FOLDERS win32)
elseif(VARNODEL_PLATFORM_BACKEND STREQUAL "web")
  set(VARNODEL_APP_ICONS site)
  set(VARNODEL_BACKEND_TEST_FOLDERS)
elseif(VARNODEL_PLATFORM_BACKEND STREQUAL "headless")
  # The icons by number only, as the page has them: nothing is shown.
  set(VARNODEL_APP_ICONS site)
  set(VARNODEL_BACKEND_TEST_FOLDERS headless)
  set(VARNODEL_CORE_TESTS OFF)
else()
  set(VARNODEL_APP_ICONS pixels)
  set(VARNODEL_BACKEND_TEST_FOLDERS platform ui res e2e deb)
endif()

# varnodel_add_desktop_program(NAME MAIN SOURCE...): the desktop program NAME from SOURCEs, entered
# as its backend enters it: a Windows program at the layer's wWinMain (MAIN left out), its icon,
# version block and manifest resources compiled into it; elsewhere at the main() of MAIN.
function(varnodel_add_desktop_program name main)
  if(VARNODEL_PLATFORM_BACKEND STREQUAL "win32")
    add_executable(${name} WIN32 ${ARGN})
    target_link_options(${name} PRIVATE -municode)
    target_link_libraries(${name} PRIVATE varnodel_resources)
  else()
    add_executable(${name} ${main} ${ARGN})
  endif()
endfunction()
