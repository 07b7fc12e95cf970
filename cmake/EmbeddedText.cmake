# game_embedded_text(<file> <output> <name>)
# Makes a committed text file part of the program as well: generated/<output>
# holds the one line `inline constexpr std::string_view <name> = R"...";`
# with the file's text, to be included where <string_view> is already
# included (inside a namespace if wanted). The file stays the one place its
# content is written: the program reads the same text that ships as a
# resource. The configure step refuses a text holding the literal's end;
# editing the file reruns it.
function(game_embedded_text file output name)
  get_filename_component(file ${file} ABSOLUTE)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  string(FIND "${text}" ")embedded\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${shown}: holds the text ')embedded\"' that would end the embedding")
  endif()
  set(body "// Generated from ${shown} by the configure step; edit the file, not this one.\n")
  string(APPEND body "inline constexpr std::string_view ${name} = R\"embedded(${text})embedded\";\n")
  # Rewritten only when the text changes, so an unrelated configure run
  # rebuilds nothing.
  set(target ${PROJECT_BINARY_DIR}/generated/${output})
  if(EXISTS ${target})
    file(READ ${target} old)
    if(old STREQUAL body)
      return()
    endif()
  endif()
  file(WRITE ${target} "${body}")
endfunction()
