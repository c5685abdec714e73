# `make windows`: the zip of the Windows programs with a short read-me in Japanese and English.
# The calculator window is packed as soon as its target exists.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VARNODEL_WINDOWS_ZIP_FOLDER "varnodel-${VARNODEL_VERSION}-win64")
set(VARNODEL_WINDOWS_ZIP "${PROJECT_BINARY_DIR}/${VARNODEL_WINDOWS_ZIP_FOLDER}.zip")
set(_varnodel_zip_programs varnodel-calc)
if(TARGET varnodel)
  list(APPEND _varnodel_zip_programs varnodel)
endif()
set(_varnodel_zip_files)
foreach(program IN LISTS _varnodel_zip_programs)
  list(APPEND _varnodel_zip_files "$<TARGET_FILE:${program}>")
endforeach()
set(_varnodel_readme "${PROJECT_BINARY_DIR}/res/windows/README.txt")
configure_file("${PROJECT_SOURCE_DIR}/res/windows/README.txt" "${_varnodel_readme}" @ONLY)
add_custom_command(
  OUTPUT "${VARNODEL_WINDOWS_ZIP}"
  COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/make_windows_zip.py"
          "${VARNODEL_WINDOWS_ZIP}" "${VARNODEL_WINDOWS_ZIP_FOLDER}" "${_varnodel_readme}"
          ${_varnodel_zip_files}
  DEPENDS ${_varnodel_zip_programs} "${_varnodel_readme}"
          "${PROJECT_SOURCE_DIR}/cmake/make_windows_zip.py"
  COMMENT "Packing ${VARNODEL_WINDOWS_ZIP_FOLDER}.zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS "${VARNODEL_WINDOWS_ZIP}")
