# The desktop entry, the AppStream metainfo and the themed icons: configured with the
# project's version and installed as the "desktop" component, so they can be installed on
# their own with `cmake --install <build> --component desktop`.

set(VARNODEL_APP_ID "io.github.varnodel.varnodel")
# The sizes res/icon/draw_icon.sh derives from the master icon. They are installed under the
# app id, the name desktops look the icon up by on Wayland.
set(VARNODEL_ICON_SIZES 16 22 24 32 48 64 128 256)

set(_varnodel_linux_out "${PROJECT_BINARY_DIR}/res/linux")
set(VARNODEL_DESKTOP_ENTRY "${_varnodel_linux_out}/${VARNODEL_APP_ID}.desktop")
set(VARNODEL_METAINFO "${_varnodel_linux_out}/${VARNODEL_APP_ID}.metainfo.xml")
configure_file("linux/${VARNODEL_APP_ID}.desktop.in" "${VARNODEL_DESKTOP_ENTRY}" @ONLY)
configure_file("linux/${VARNODEL_APP_ID}.metainfo.xml.in" "${VARNODEL_METAINFO}" @ONLY)

# For the tests of these files.
set_property(GLOBAL PROPERTY VARNODEL_APP_ID "${VARNODEL_APP_ID}")
set_property(GLOBAL PROPERTY VARNODEL_DESKTOP_ENTRY "${VARNODEL_DESKTOP_ENTRY}")
set_property(GLOBAL PROPERTY VARNODEL_METAINFO "${VARNODEL_METAINFO}")
set_property(GLOBAL PROPERTY VARNODEL_ICON_SIZES "${VARNODEL_ICON_SIZES}")

# The entry launches the desktop program, so it is installed only where that is built.
if(VARNODEL_BUILD_GUI)
  install(FILES "${VARNODEL_DESKTOP_ENTRY}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT desktop)
  install(FILES "${VARNODEL_METAINFO}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT desktop)
  foreach(size IN LISTS VARNODEL_ICON_SIZES)
    install(FILES "icon/hicolor/varnodel-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${VARNODEL_APP_ID}.png" COMPONENT desktop)
  endforeach()
endif()
