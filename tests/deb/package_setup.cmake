# Builds the Debian package of the build that CONFIG (its CPackConfig.cmake) describes into
# PACKAGE_DIR and unpacks it with dpkg -x into ROOT; both folders are emptied first.
# Expects CPACK, CONFIG, PACKAGE_DIR and ROOT.

file(REMOVE_RECURSE "${PACKAGE_DIR}" "${ROOT}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}" "${ROOT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${PACKAGE_DIR}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${rc}")
endif()

file(GLOB debs "${PACKAGE_DIR}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${PACKAGE_DIR}, found: ${debs}")
endif()
execute_process(COMMAND dpkg -x "${debs}" "${ROOT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg -x ${debs} failed: ${rc}")
endif()
