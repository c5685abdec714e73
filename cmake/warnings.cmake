# Strict warnings for the project's own targets; third-party headers stay system headers.
function(varnodel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wshadow -Werror)
endfunction()
