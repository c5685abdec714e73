# `make windows`: the zip of the Windows programs with a short read-me in Japanese and English,
# the project's licence and the notices of the runtime parts linked into the programs, in one
# folder. The texts get Windows line ends (the read-me keeps its byte-order mark, which Notepad
# takes as UTF-8); CMake's own archive command packs the folder's files in a fixed order with
# one fixed time, so the same input gives the same zip. The calculator window is packed as soon
# as its target exists.
set(VARNODEL_WINDOWS_ZIP_FOLDER "varnodel-${VARNODEL_VERSION}-win64")
set(VARNODEL_WINDOWS_ZIP "${PROJECT_BINARY_DIR}/${VARNODEL_WINDOWS_ZIP_FOLDER}.zip")
set(VARNODEL_WINDOWS_ZIP_TIME "2026-12-20 00:00:00 UTC")
set(_varnodel_zip_programs varnodel-calc)
if(TARGET varnodel)
  list(APPEND _varnodel_zip_programs varnodel)
endif()

set(_varnodel_texts_dir "${PROJECT_BINARY_DIR}/res/windows/zip-texts")
configure_file("${PROJECT_SOURCE_DIR}/res/windows/README.txt" "${_varnodel_texts_dir}/README.txt"
               @ONLY NEWLINE_STYLE CRLF)
configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${_varnodel_texts_dir}/LICENSE.txt" @ONLY
               NEWLINE_STYLE CRLF)
configure_file("${PROJECT_SOURCE_DIR}/res/windows/THIRD-PARTY-NOTICES.txt"
               "${_varnodel_texts_dir}/THIRD-PARTY-NOTICES.txt" @ONLY NEWLINE_STYLE CRLF)
set(_varnodel_zip_texts LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt)

# The folder's files, each as (source, name in the folder), the entries sorted by name.
set(_varnodel_zip_sources)
set(_varnodel_zip_entries)
foreach(text IN LISTS _varnodel_zip_texts)
  list(APPEND _varnodel_zip_sources "${_varnodel_texts_dir}/${text}")
  list(APPEND _varnodel_zip_entries "${text}")
endforeach()
foreach(program IN LISTS _varnodel_zip_programs)
  list(APPEND _varnodel_zip_sources "$<TARGET_FILE:${program}>")
  list(APPEND _varnodel_zip_entries "${program}${CMAKE_EXECUTABLE_SUFFIX}")
endforeach()
list(SORT _varnodel_zip_entries)
list(TRANSFORM _varnodel_zip_entries PREPEND "${VARNODEL_WINDOWS_ZIP_FOLDER}/"
     OUTPUT_VARIABLE _varnodel_zip_paths)

set(_varnodel_zip_stage "${PROJECT_BINARY_DIR}/windows-zip")
add_custom_command(
  OUTPUT "${VARNODEL_WINDOWS_ZIP}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${_varnodel_zip_stage}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory
          "${_varnodel_zip_stage}/${VARNODEL_WINDOWS_ZIP_FOLDER}"
  COMMAND "${CMAKE_COMMAND}" -E copy ${_varnodel_zip_sources}
          "${_varnodel_zip_stage}/${VARNODEL_WINDOWS_ZIP_FOLDER}"
  COMMAND "${CMAKE_COMMAND}" -E chdir "${_varnodel_zip_stage}"
          "${CMAKE_COMMAND}" -E env TZ=UTC "${CMAKE_COMMAND}" -E tar cf "${VARNODEL_WINDOWS_ZIP}.part" --format=zip
          "--mtime=${VARNODEL_WINDOWS_ZIP_TIME}" -- ${_varnodel_zip_paths}
  COMMAND "${CMAKE_COMMAND}" -E rename "${VARNODEL_WINDOWS_ZIP}.part" "${VARNODEL_WINDOWS_ZIP}"
  DEPENDS ${_varnodel_zip_programs} ${_varnodel_zip_sources}
  COMMENT "Packing ${VARNODEL_WINDOWS_ZIP_FOLDER}.zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS "${VARNODEL_WINDOWS_ZIP}")
