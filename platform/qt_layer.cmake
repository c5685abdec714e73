# The windowing layer over Qt 6 Widgets: windows, dialogs built from the templates of res/,
# message maps, painting, the system menu and the application's entry routine.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets GLOBAL)

add_library(platform STATIC
  ansi_text.cpp
  cmd_target.cpp
  dialog.cpp
  dialog_builder.cpp
  dialog_widget.cpp
  font_choice.cpp
  icon_resource.cpp
  menu.cpp
  paint_dc.cpp
  qt_access.cpp
  startup.cpp
  user_api.cpp
  win_string.cpp
  win_app.cpp
  wnd.cpp)
target_include_directories(platform PUBLIC "${PROJECT_SOURCE_DIR}")
# Qt stays inside the layer: the dialogs above it see none of its headers.
target_link_libraries(platform PUBLIC res PRIVATE platform_codepage Qt6::Widgets)
target_compile_definitions(platform PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
varnodel_warnings(platform)

# The application icon, embedded in the program as ready-to-use pixels: decoding a PNG
# would cost the start-up more than anything else the program does before its first frame.
# The master (kAppIconImage) and every square size of the icon theme (kAppIconSizes).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_varnodel_icon_source "${PROJECT_BINARY_DIR}/generated/platform/app_icon_pixels.cpp")
set(_varnodel_icon_sizes)
get_property(_varnodel_theme_sizes GLOBAL PROPERTY VARNODEL_ICON_SIZES)
foreach(size IN LISTS _varnodel_theme_sizes)
  list(APPEND _varnodel_icon_sizes "${PROJECT_SOURCE_DIR}/res/icon/hicolor/varnodel-${size}.png")
endforeach()
add_custom_command(
  OUTPUT "${_varnodel_icon_source}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/res/icon/embed_pixels.py"
          "${PROJECT_SOURCE_DIR}/res/icon/varnodel.png" "${_varnodel_icon_source}" kAppIconImage
          --set kAppIconSizes ${_varnodel_icon_sizes}
  DEPENDS "${PROJECT_SOURCE_DIR}/res/icon/embed_pixels.py" "${PROJECT_SOURCE_DIR}/res/icon/varnodel.png"
          ${_varnodel_icon_sizes}
  COMMENT "Embedding the application icon's pixels"
  VERBATIM)
target_sources(platform PRIVATE "${_varnodel_icon_source}")
