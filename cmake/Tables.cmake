# game_read_table(<table> <description> <format> <columns> <characters>)
# Reads one of the committed tables that the configure step turns into code:
# a first line naming its format and version (<format>, "tile-values 1"), a
# line of column names (<columns>), then its lines. Sets, in the caller's
# scope, `table` to the absolute path, `shown` to the path from the
# repository root (for messages) and `lines` to the lines after the column
# line, and makes editing the table rerun the configure step. Refuses a table
# that holds a character outside <characters> (the inside of a regular
# expression class such as "A-Za-z0-9_, -", with any '-' last; it must leave
# out ';', so that the text splits into lines safely), that is too short, or
# whose first two lines are not the format and column lines. <description> names the table in the messages
# ("a tile-value table").
function(game_read_table table description format columns characters)
  get_filename_component(table ${table} ABSOLUTE)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${table})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  if(NOT text MATCHES "^[\n${characters}]*$")
    message(FATAL_ERROR "${shown}: holds a character that no field may have")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH lines count)
  if(count LESS 2)
    message(FATAL_ERROR "${shown}: not ${description} (too short)")
  endif()
  list(GET lines 0 header)
  if(NOT header STREQUAL format)
    message(FATAL_ERROR "${shown}: not ${description} of this version (its first line must be \"${format}\")")
  endif()
  list(GET lines 1 column_line)
  if(NOT column_line STREQUAL columns)
    message(FATAL_ERROR "${shown}:2: the column line must be \"${columns}\"")
  endif()
  list(SUBLIST lines 2 -1 lines)
  set(table ${table} PARENT_SCOPE)
  set(shown ${shown} PARENT_SCOPE)
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# game_table_fields(<line> <width> <at>)
# Sets `fields` in the caller's scope to the comma-separated fields of one
# table line, empty fields kept; refuses a line of another width, naming the
# place <at> ("level/TileVal.csv:12").
function(game_table_fields line width at)
  # Empty fields would vanish from a list: mark each field first.
  string(REPLACE "," ";~" fields "~${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL width)
    message(FATAL_ERROR "${at}: ${count} fields, not ${width}")
  endif()
  list(TRANSFORM fields REPLACE "^~" "")
  set(fields "${fields}" PARENT_SCOPE)
endfunction()
