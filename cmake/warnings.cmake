# Strict warnings for the project's own targets; third-party headers stay system headers.
# They become errors only with VARNODEL_WERROR (the Makefile and CI turn it on), so a packager's
# build with another compiler or build type does not stop on a new false positive.
option(VARNODEL_WERROR "Treat the warnings of the project's own targets as errors" OFF)

function(varnodel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wshadow
                                           $<$<BOOL:${VARNODEL_WERROR}>:-Werror>)
endfunction()
