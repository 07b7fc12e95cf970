# game_clip_settings(<table> <output>)
# Turns the committed table of the obstacles' clip settings into
# generated/<output>. The table is the line "clip-settings 1" (the format and
# its version), the line of column names below, then one line per animation
# kind that a clip player animates:
#
#   anim,player,clip,dis1,dis2,dis3,dis4,sound,reset,world,worldDis3
#
# anim is the Tile::AnimType member; player is the TileAnimator routine that
# plays it; clip is the clip name (letters, digits, '_' and spaces; empty for
# none); dis1 to dis4 are the distances in rows that the player takes, empty
# where it takes none (NoAnimation and its kin read dis1, dis2 and dis4 as
# their show, hide and reset distances; AnimatorPlayParticle2 reads dis1,
# dis2 and dis4; AnimatorPlayParticle none); sound is "sound" or empty; reset
# is the reset kind, empty for the neutral TeslaSlider; world and worldDis3,
# both set or both empty, give the start distance dis3 that the kind takes in
# that one world.
#
# Writes one CLIP_SETTING(anim, player, "clip", dis1, dis2, dis3, dis4, sound,
# reset, world, worldDis3) line per table line, in table order, with the
# distances as float literals (0 where empty), sound as true or false, reset
# filled in and world 0 for none. The configure step refuses another first
# line or column line, a line of another width, an unknown player, a distance
# missing where the player takes it, a field that is not of its form and a
# kind listed twice; editing the table reruns it.
function(game_clip_settings table output)
  # No ';', quote or backslash, so the text splits into lines and fields
  # safely and a clip name can be written between quotes as it stands.
  game_read_table(${table} "a clip-settings table" "clip-settings 1"
    "anim,player,clip,dis1,dis2,dis3,dis4,sound,reset,world,worldDis3" "A-Za-z0-9_, .-")

  # The distances each player takes (1) or ignores (0): dis1 dis2 dis3 dis4.
  set(takes_AnimatorPlay 1 1 1 1)
  set(takes_AnimatorPlay2 1 1 1 1)
  set(takes_AnimatorPlay3 1 1 1 1)
  set(takes_AnimatorPlayShakeCamerastatic 1 1 1 1)
  set(takes_AnimatorPlayCreatReset 1 1 1 1)
  set(takes_AnimatorPlayCreatResetByDikuai 1 1 1 1)
  set(takes_AnimatorPlayParticle2 1 1 0 1)
  set(takes_AnimatorPlayParticle 0 0 0 0)
  set(takes_NoAnimation 1 1 0 1)
  set(takes_NotPlayAnimation 1 1 0 1)
  set(takes_NoAnimationForMirror 1 1 0 1)
  set(number "-?(0|[1-9][0-9]*)(\\.[0-9]+)?")

  set(body "// Generated from ${shown} by the configure step; edit the table, not this file.\n")
  set(kinds "")
  set(line_number 2)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    set(at "${shown}:${line_number}")
    game_table_fields("${line}" 11 "${at}")
    list(GET fields 0 anim)
    list(GET fields 1 player)
    list(GET fields 2 clip)
    list(SUBLIST fields 3 4 distances)
    list(GET fields 7 sound)
    list(GET fields 8 reset)
    list(GET fields 9 world)
    list(GET fields 10 world_dis3)
    if(NOT anim MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${at}: '${anim}' is not a name")
    endif()
    if(anim IN_LIST kinds)
      message(FATAL_ERROR "${at}: '${anim}' is listed twice")
    endif()
    list(APPEND kinds ${anim})
    if(NOT DEFINED takes_${player})
      message(FATAL_ERROR "${at}: '${player}' is no clip player")
    endif()
    if(NOT clip MATCHES "^([A-Za-z0-9_]+( [A-Za-z0-9_]+)*)?$")
      message(FATAL_ERROR "${at}: the clip name '${clip}' is not words of letters, digits and '_'")
    endif()
    set(literals "")
    foreach(distance takes IN ZIP_LISTS distances takes_${player})
      if(distance STREQUAL "")
        if(takes)
          message(FATAL_ERROR "${at}: ${player} takes a distance that the line leaves empty")
        endif()
        set(distance 0)
      elseif(NOT distance MATCHES "^${number}$")
        message(FATAL_ERROR "${at}: '${distance}' is not a distance")
      endif()
      if(NOT distance MATCHES "\\.")
        string(APPEND distance ".0")
      endif()
      list(APPEND literals "${distance}f")
    endforeach()
    list(JOIN literals ", " literals)
    if(sound STREQUAL "sound")
      set(sound true)
    elseif(sound STREQUAL "")
      set(sound false)
    else()
      message(FATAL_ERROR "${at}: the sound field is \"sound\" or empty, not '${sound}'")
    endif()
    if(reset STREQUAL "")
      set(reset TeslaSlider)
    elseif(NOT reset MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${at}: the reset kind '${reset}' is not a name")
    endif()
    if(world STREQUAL "" AND world_dis3 STREQUAL "")
      set(world 0)
      set(world_dis3 0.0)
    elseif(NOT world MATCHES "^[1-9][0-9]*$" OR NOT world_dis3 MATCHES "^${number}$")
      message(FATAL_ERROR "${at}: world and worldDis3 are a world number and a distance, or both empty")
    elseif(NOT world_dis3 MATCHES "\\.")
      string(APPEND world_dis3 ".0")
    endif()
    string(APPEND body
      "CLIP_SETTING(${anim}, ${player}, \"${clip}\", ${literals}, ${sound}, ${reset}, ${world}, ${world_dis3}f)\n")
  endforeach()
  # Rewritten only when the text changes, so an unrelated configure run
  # rebuilds nothing.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${output} CONTENT "${body}" @ONLY)
endfunction()
