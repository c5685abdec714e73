# Installs the "desktop" component of BUILD_DIR into PREFIX (emptied first) and checks that the
# desktop entry, the metainfo and every themed icon are in place, and nothing else.
# Expects BUILD_DIR, PREFIX, DATADIR, APP_ID, VERSION, ICON_SIZES (comma-separated), ICON_DIR
# and APPSTREAMCLI (may be empty or NOTFOUND).

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component desktop
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(share "${PREFIX}/${DATADIR}")
set(desktop "${share}/applications/${APP_ID}.desktop")
set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
set(expected "${desktop}" "${metainfo}")
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
  set(icon "${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  list(APPEND expected "${icon}")
  if(NOT EXISTS "${icon}")
    message(SEND_ERROR "missing: ${icon}")
    continue()
  endif()
  file(SHA256 "${icon}" installed_sum)
  file(SHA256 "${ICON_DIR}/varnodel-${size}.png" source_sum)
  if(NOT installed_sum STREQUAL source_sum)
    message(SEND_ERROR "${icon} differs from ${ICON_DIR}/varnodel-${size}.png")
  endif()
endforeach()

foreach(file IN ITEMS "${desktop}" "${metainfo}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "missing: ${file}")
  endif()
  file(READ "${file}" text)
  if(text MATCHES "@[A-Za-z_]+@")
    message(SEND_ERROR "${file} holds an unreplaced ${CMAKE_MATCH_0}")
  endif()
endforeach()
file(STRINGS "${desktop}" version_line REGEX "^X-Varnodel-Version=")
if(NOT version_line STREQUAL "X-Varnodel-Version=${VERSION}")
  message(SEND_ERROR "desktop entry version: '${version_line}', expected ${VERSION}")
endif()
file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(SEND_ERROR "desktop entry icon: '${icon_line}', expected the installed ${APP_ID}")
endif()
file(READ "${metainfo}" text)
string(FIND "${text}" "<release version=\"${VERSION}\"" at)
if(at EQUAL -1)
  message(SEND_ERROR "the metainfo has no release ${VERSION}")
endif()

file(GLOB_RECURSE extra LIST_DIRECTORIES false "${PREFIX}/*")
list(REMOVE_ITEM extra ${expected})
if(extra)
  message(SEND_ERROR "unexpected files installed: ${extra}")
endif()

# The installed tree as a software centre reads it: metainfo, the entry it launches, the icon.
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --strict "${PREFIX}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "appstreamcli validate-tree failed: ${rc}")
  endif()
endif()
