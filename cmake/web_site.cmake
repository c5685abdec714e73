# The static site of the browser build (site/) and its archive for hosting
# (varnodel-<version>-web.zip), rebuilt whenever the program or a file of the site changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_varnodel_site_dir "${PROJECT_BINARY_DIR}/site")
set(VARNODEL_WEB_ARCHIVE "${PROJECT_BINARY_DIR}/varnodel-${PROJECT_VERSION}-web.zip")
set(_varnodel_site_sources
    "${PROJECT_SOURCE_DIR}/res/web/index.html" "${PROJECT_SOURCE_DIR}/res/web/manifest.webmanifest"
    "${PROJECT_SOURCE_DIR}/res/web/site.css" "${PROJECT_SOURCE_DIR}/res/web/start.js"
    "${PROJECT_SOURCE_DIR}/res/web/sw.js" "${PROJECT_SOURCE_DIR}/res/web/404.html"
    "${PROJECT_SOURCE_DIR}/res/web/404.css")
file(GLOB _varnodel_site_icons CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/res/icon/web/*.png"
     "${PROJECT_SOURCE_DIR}/res/icon/hicolor/*.png")
set(_varnodel_site_stamp "${PROJECT_BINARY_DIR}/site.stamp")
add_custom_command(
  OUTPUT "${_varnodel_site_stamp}" "${VARNODEL_WEB_ARCHIVE}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/res/web/make_site.py"
          "${_varnodel_site_dir}" "${VARNODEL_WEB_ARCHIVE}" "${PROJECT_VERSION}"
          "${PROJECT_SOURCE_DIR}/res/web" "${PROJECT_SOURCE_DIR}/res/icon"
          "$<TARGET_FILE:varnodel>" "$<TARGET_FILE_DIR:varnodel>/varnodel.wasm"
          ${VARNODEL_WEB_RUNTIME}
  COMMAND "${CMAKE_COMMAND}" -E touch "${_varnodel_site_stamp}"
  DEPENDS varnodel "${PROJECT_SOURCE_DIR}/res/web/make_site.py" ${_varnodel_site_sources}
          ${_varnodel_site_icons} ${VARNODEL_WEB_RUNTIME}
  COMMENT "Assembling the site and its archive"
  VERBATIM)
add_custom_target(site ALL DEPENDS "${_varnodel_site_stamp}")
# The page's script is made in the backend's folder.
if(TARGET page_script)
  add_dependencies(site page_script)
endif()
