# game_name_list(<list> <output>)
# Turns a committed name list into generated/<output>, one LISTED_NAME(<name>)
# line per name. A name list is the line "name-list 1" (the format and its
# version) followed by one name per line in value order, so the name of value
# n stands on line n + 2. An enum header includes the output twice, once for
# its members and once for its name table, so the list is the one place the
# names are written. The configure step refuses another first line, a blank
# line, a name that is not an identifier and a name listed twice; editing the
# list reruns it.
function(game_name_list list output)
  get_filename_component(list ${list} ABSOLUTE)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${list})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(FIND "${text}" "\n" header_end)
  if(header_end EQUAL -1)
    set(header_end 0)
  endif()
  string(SUBSTRING "${text}" 0 ${header_end} header)
  if(NOT header STREQUAL "name-list 1")
    message(FATAL_ERROR "${shown}: not a name list of version 1 (its first line must be \"name-list 1\")")
  endif()
  math(EXPR names_start "${header_end} + 1")
  string(SUBSTRING "${text}" ${names_start} -1 text)
  # Only identifier characters and line ends, so the text splits into a list
  # safely.
  if(NOT text MATCHES "^[A-Za-z0-9_\n]+$")
    message(FATAL_ERROR "${shown}: holds a character that no name may have")
  endif()
  string(REPLACE "\n" ";" names "${text}")
  set(body "// Generated from ${shown} by the configure step; edit the list, not this file.\n")
  set(line 1)
  foreach(name IN LISTS names)
    math(EXPR line "${line} + 1")
    if(NOT name MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${shown}:${line}: '${name}' is not a name")
    endif()
    string(APPEND body "LISTED_NAME(${name})\n")
  endforeach()
  set(unique ${names})
  list(REMOVE_DUPLICATES unique)
  if(NOT names STREQUAL unique)
    foreach(name IN LISTS unique)
      list(FIND names ${name} first)
      list(REMOVE_AT names ${first})
      if(name IN_LIST names)
        message(FATAL_ERROR "${shown}: '${name}' is listed twice")
      endif()
    endforeach()
  endif()
  # Rewritten only when the text changes, so an unrelated configure run
  # rebuilds nothing.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${output} CONTENT "${body}" @ONLY)
endfunction()
