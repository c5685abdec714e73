# cmake -DCOMPILER=... -DINCLUDES=a|b|... -DSOURCE=... -DDEFINE=NAME -DDIAGNOSTIC=TEXT -P this
# The source must compile as it stands, and must fail to compile with DEFINE defined, the
# compiler's messages naming DIAGNOSTIC: so the test fails when the source is broken for some
# other reason, and when the fault it holds compiles.
string(REPLACE "|" ";" _includes "${INCLUDES}")
list(TRANSFORM _includes PREPEND "-I")
set(_command "${COMPILER}" -std=c++20 -fsyntax-only ${_includes} "${SOURCE}")

execute_process(COMMAND ${_command} RESULT_VARIABLE _status OUTPUT_VARIABLE _out
                ERROR_VARIABLE _out)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile as it stands:\n${_out}")
endif()

execute_process(COMMAND ${_command} "-D${DEFINE}" RESULT_VARIABLE _status OUTPUT_VARIABLE _out
                ERROR_VARIABLE _out)
if(_status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles with ${DEFINE}: the fault it holds went unnoticed")
endif()
string(FIND "${_out}" "${DIAGNOSTIC}" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} with ${DEFINE} fails, but not naming ${DIAGNOSTIC}:\n${_out}")
endif()
message(STATUS "${SOURCE} fails to compile with ${DEFINE}, as it should")
