# varnodel_choice(NAME DEFAULT DOC VALUE...): the cache variable NAME, a choice among the VALUEs
# (cmake-gui offers them), DEFAULT unless set. Any other value stops the configuration with a
# message that lists the VALUEs.
function(varnodel_choice name default doc)
  set(${name} "${default}" CACHE STRING "${doc}")
  set_property(CACHE ${name} PROPERTY STRINGS ${ARGN})
  if(NOT ${name} IN_LIST ARGN)
    list(JOIN ARGN ", " values)
    message(FATAL_ERROR "${name} is \"${${name}}\"; it must be one of: ${values}")
  endif()
endfunction()
