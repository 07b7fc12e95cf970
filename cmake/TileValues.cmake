# game_tile_values(<table> NAMES|ROWS <output>)
# Turns the committed tile-value table into generated/<output>. The table is
# the line "tile-values 1" (the format and its version), the line of column
# names below, then one line per tile value in rising value order:
#
#   value,name,kind,ground,pickup,danger,anim,direction,edge,animValue,postStep,slot
#
# name is the TileVal member; kind is a Tile::Type member, or NoTile (the
# empty cell) or NoRow (a member the decoder does not make); ground, pickup,
# danger, anim, direction and edge are members of their kinds, empty for the
# default (Standard, then Null for the rest); animValue is empty or 1 to 9;
# postStep is empty, SecondFloor, Hidden or OutsideWall; slot is empty,
# Random (danger names the first of the five variants) or Star, which must be
# followed by a NoStar line of the same value and name (the two rows of a
# crown slot).
#
# NAMES writes one TILE_VALUE(name, value) line per member, for the TileVal
# enum and its name table. ROWS writes one TILE_VALUE_ROW(value, form, kind,
# ground, pickup, danger, anim, direction, edge, animValue, postStep) line per
# table line with every default filled in; form is Plain, NoTile, NoRow,
# Star, NoStar or Random. The configure step refuses another first line or
# column line, a line of another width, a value out of order, a name that is
# not an identifier or is listed twice, and an unknown word in the fixed
# columns; editing the table reruns it.
function(game_tile_values table mode output)
  if(NOT mode MATCHES "^(NAMES|ROWS)$")
    message(FATAL_ERROR "game_tile_values: the mode is NAMES or ROWS, not '${mode}'")
  endif()
  # Only identifier characters, digits, commas, spaces and line ends, so the
  # text splits into lines and fields safely.
  game_read_table(${table} "a tile-value table" "tile-values 1"
    "value,name,kind,ground,pickup,danger,anim,direction,edge,animValue,postStep,slot" "A-Za-z0-9_, -")

  set(body "// Generated from ${shown} by the configure step; edit the table, not this file.\n")
  set(names "")
  set(previous -1)
  set(pending_star "")
  set(line_number 2)
  set(defaults Standard Null Null Null Null Null)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    set(at "${shown}:${line_number}")
    game_table_fields("${line}" 12 "${at}")
    list(GET fields 0 value)
    list(GET fields 1 name)
    list(GET fields 2 kind)
    list(SUBLIST fields 3 6 attributes)
    list(GET fields 9 anim_value)
    list(GET fields 10 post_step)
    list(GET fields 11 slot)
    if(NOT value MATCHES "^(0|[1-9][0-9]*)$")
      message(FATAL_ERROR "${at}: '${value}' is not a tile value")
    endif()
    if(NOT name MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${at}: '${name}' is not a name")
    endif()
    if(NOT kind MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${at}: the kind is missing")
    endif()
    if(NOT anim_value MATCHES "^[1-9]?$")
      message(FATAL_ERROR "${at}: the anim value '${anim_value}' is not empty or 1 to 9")
    endif()
    if(NOT post_step MATCHES "^(|SecondFloor|Hidden|OutsideWall)$")
      message(FATAL_ERROR "${at}: '${post_step}' is no post-step (SecondFloor, Hidden, OutsideWall)")
    endif()
    if(NOT slot MATCHES "^(|Star|NoStar|Random)$")
      message(FATAL_ERROR "${at}: '${slot}' is no slot (Star, NoStar, Random)")
    endif()
    foreach(attribute IN LISTS attributes)
      if(NOT attribute MATCHES "^([A-Za-z][A-Za-z0-9_]*)?$")
        message(FATAL_ERROR "${at}: '${attribute}' is not a name")
      endif()
    endforeach()

    if(pending_star)
      if(NOT slot STREQUAL "NoStar" OR NOT "${value},${name}" STREQUAL pending_star)
        message(FATAL_ERROR "${at}: a Star line is followed by the NoStar line of the same value and name")
      endif()
      set(pending_star "")
    elseif(slot STREQUAL "NoStar")
      message(FATAL_ERROR "${at}: a NoStar line follows the Star line of its value")
    else()
      if(NOT value GREATER previous)
        message(FATAL_ERROR "${at}: the value ${value} does not come after ${previous}")
      endif()
      if(name IN_LIST names)
        message(FATAL_ERROR "${at}: '${name}' is listed twice")
      endif()
      list(APPEND names ${name})
      set(previous ${value})
      if(mode STREQUAL "NAMES")
        string(APPEND body "TILE_VALUE(${name}, ${value})\n")
      endif()
    endif()
    if(slot STREQUAL "Star")
      set(pending_star "${value},${name}")
    endif()

    if(kind MATCHES "^(NoTile|NoRow)$")
      string(JOIN "" rest ${attributes} ${anim_value} ${post_step} ${slot})
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${at}: a ${kind} line has nothing after its kind")
      endif()
      set(form ${kind})
      set(kind Ground)
    elseif(slot STREQUAL "")
      set(form Plain)
    else()
      set(form ${slot})
    endif()
    if(mode STREQUAL "ROWS")
      set(filled "")
      foreach(attribute default IN ZIP_LISTS attributes defaults)
        if(attribute STREQUAL "")
          list(APPEND filled ${default})
        else()
          list(APPEND filled ${attribute})
        endif()
      endforeach()
      list(JOIN filled ", " filled)
      if(anim_value STREQUAL "")
        set(anim_value "{}")
      else()
        set(anim_value "${anim_value}.0f")
      endif()
      if(post_step STREQUAL "")
        set(post_step None)
      endif()
      string(APPEND body "TILE_VALUE_ROW(${value}, ${form}, ${kind}, ${filled}, ${anim_value}, ${post_step})\n")
    endif()
  endforeach()
  if(pending_star)
    message(FATAL_ERROR "${shown}: the last Star line has no NoStar line")
  endif()
  # Rewritten only when the text changes, so an unrelated configure run
  # rebuilds nothing.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${output} CONTENT "${body}" @ONLY)
endfunction()
