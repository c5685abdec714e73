# The static site of the browser build (site/) and its archive for hosting
# (varnodel-<version>-web.zip), rebuilt whenever the program or a file of the site changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_varnodel_site_dir "${PROJECT_BINARY_DIR}/site")
set(VARNODEL_WEB_ARCHIVE "${PROJECT_BINARY_DIR}/varnodel-${PROJECT_VERSION}-web.zip")
set(_varnodel_site_sources
    "${PROJECT_SOURCE_DIR}/res/web/index.html" "${PROJECT_SOURCE_DIR}/res/web/manifest.webmanifest"
    "${PROJECT_SOURCE_DIR}/res/web/site.css" "${PROJECT_SOURCE_DIR}/res/web/start.js"
    "${PROJECT_SOURCE_DIR}/res/web/sw.js" "${PROJECT_SOURCE_DIR}/res/web/404.html"
    "${PROJECT_SOURCE_DIR}/res/web/404.css" "${PROJECT_SOURCE_DIR}/res/web/first_frame.js"
    "${PROJECT_SOURCE_DIR}/res/web/first_frame_layout.js"
    "${PROJECT_SOURCE_DIR}/res/web/first_frame_style.js")
file(GLOB _varnodel_site_icons CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/res/icon/web/*.png"
     "${PROJECT_SOURCE_DIR}/res/icon/hicolor/*.png")
# The dialog templates as data for the site's build (the page's first frame is drawn from the
# calculator's): a small program of this build, run by node (VARNODEL_NODE, platform/web).
add_executable(site_templates "${PROJECT_SOURCE_DIR}/res/web/site_templates.cpp")
target_link_libraries(site_templates PRIVATE res platform_interface)
target_link_options(site_templates PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1
                    -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
varnodel_warnings(site_templates)
set(_varnodel_site_templates "${PROJECT_BINARY_DIR}/site_templates.json")
add_custom_command(
  OUTPUT "${_varnodel_site_templates}"
  COMMAND "${VARNODEL_NODE}" "$<TARGET_FILE:site_templates>" "${_varnodel_site_templates}"
  DEPENDS site_templates
  COMMENT "Writing the dialog templates for the site"
  VERBATIM)
set(_varnodel_site_stamp "${PROJECT_BINARY_DIR}/site.stamp")
add_custom_command(
  OUTPUT "${_varnodel_site_stamp}" "${VARNODEL_WEB_ARCHIVE}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/res/web/make_site.py"
          "${_varnodel_site_dir}" "${VARNODEL_WEB_ARCHIVE}" "${PROJECT_VERSION}"
          "${PROJECT_SOURCE_DIR}/res/web" "${PROJECT_SOURCE_DIR}/res/icon"
          "${_varnodel_site_templates}" "${VARNODEL_NODE}"
          "$<TARGET_FILE:varnodel>" "$<TARGET_FILE_DIR:varnodel>/varnodel.wasm"
          ${VARNODEL_WEB_RUNTIME}
  COMMAND "${CMAKE_COMMAND}" -E touch "${_varnodel_site_stamp}"
  DEPENDS varnodel "${PROJECT_SOURCE_DIR}/res/web/make_site.py" ${_varnodel_site_sources}
          "${_varnodel_site_templates}"
          ${_varnodel_site_icons} ${VARNODEL_WEB_RUNTIME}
  COMMENT "Assembling the site and its archive"
  VERBATIM)
add_custom_target(site ALL DEPENDS "${_varnodel_site_stamp}")
# The page's script is made in the backend's folder.
if(TARGET page_script)
  add_dependencies(site page_script)
endif()
