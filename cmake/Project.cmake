# Shared build settings and the helpers every folder's CMakeLists.txt uses.
#
# Every library is one folder: its sources are the folder's own *.cpp files
# (globbed, so adding a file needs no edit here). Headers are included by
# their path from the repository root for engine/, platform/ and tools/
# ("engine/core/Time.h") and from src/ for the game ("numeric/MathUtils.h").

# The content the build makes (compiled config tables, music, enciphered
# layouts) goes into a resource folder of its own under the build folder,
# which the engine searches after resources/. Content tools write there.
set(ROLLING_GENERATED_RESOURCES_DIR ${PROJECT_BINARY_DIR}/generated/resources)
# The level repository's package of the worlds that are not shipped: the
# resource server's files, which tools/level_package writes there.
set(ROLLING_LEVEL_SERVER_DIR ${PROJECT_BINARY_DIR}/level_server)

# Unity builds of the engine's parts, the platform, the game's libraries,
# the tools and the game program: each target's sources are compiled in
# batches, one translation unit per batch, so the headers they share are
# parsed and their inline code compiled once a batch instead of once a file.
# File-local helpers (anonymous namespaces, statics, macros) of one library
# must therefore have names of their own; a file that cannot share a unit
# sets SKIP_UNITY_BUILD_INCLUSION. The test programs compile in smaller
# batches (project_test): a test file parses most of the game's headers and
# GoogleTest's, which took the greater part of a build's time file by file
# (eight files of a program in one unit cost a quarter of their time alone).
# The benchmarks compile file by file (use_unity_build turns it on for a
# target).
option(ROLLING_UNITY_BUILD "Compile the libraries, tools, game and tests in batches (unity build)" ON)
set(ROLLING_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
set(ROLLING_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Test sources per unity batch")
function(use_unity_build target)
  if(ROLLING_UNITY_BUILD)
    set(size ${ROLLING_UNITY_BATCH_SIZE})
    if(ARGC GREATER 1)
      set(size ${ARGV1})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# Links run in a pool of their own: a debug link of the game or of a test
# program takes far more memory than a compile, and a wide -j must not start
# all of them at once.
set(ROLLING_LINK_JOBS 4 CACHE STRING "Links Ninja runs at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS rolling_link_jobs=${ROLLING_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK rolling_link_jobs)

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -ffp-contract=off -fno-fast-math
  # GCC 12 reports string concatenations as overlapping copies when it
  # inlines them at -O2 (a known false positive).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  # In a unity build every source is included into the batch's file, so GCC
  # takes a template instantiated on a file's local type for one in a header.
  $<$<AND:$<BOOL:${ROLLING_UNITY_BUILD}>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
target_include_directories(project_options INTERFACE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
# The checkout's and build folder's paths live in one generated header
# (BuildPaths.h), included by the few files that read them, so that no other
# compile command names a path: two checkouts then share the compiler cache.
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildPaths.h.in
  ${PROJECT_BINARY_DIR}/generated/BuildPaths.h @ONLY)
target_compile_definitions(project_options INTERFACE
  ROLLING_VERSION="${PROJECT_VERSION}"
  ROLLING_RELEASE=$<BOOL:${ROLLING_RELEASE}>)

# A sanitizer build links every test program with most of the project: as
# static libraries each of a hundred programs holds its own copy (60 MB each),
# as shared libraries they hold one.
if(ROLLING_SHARED_LIBS)
  set(ROLLING_LIBRARY_TYPE SHARED)
else()
  set(ROLLING_LIBRARY_TYPE STATIC)
endif()

# project_library(<target> [DEPS <targets>...] [DIR <folder>])
# A static (or, with ROLLING_SHARED_LIBS, shared) library made of the *.cpp files of DIR (default: this folder).
function(project_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  if(sources)
    add_library(${target} ${ROLLING_LIBRARY_TYPE} ${sources} ${headers})
    target_link_libraries(${target} PUBLIC project_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE ${headers})
    target_link_libraries(${target} INTERFACE project_options ${ARG_DEPS})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/EmbeddedText.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NameLists.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Tables.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TileValues.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ClipSettings.cmake)

# folder_library(<target> [PUBLIC <targets>...] [PRIVATE <targets>...]): the
# library of this folder's *.cpp and *.h files (a library of headers only is
# an INTERFACE library). PUBLIC lists what its headers include, PRIVATE what
# only its sources include. The engine's parts, its UI toolkit and backends
# and the platform are made by it, the game's libraries through game_library.
# Each is recorded for the layering test (write_library_manifest), which
# checks it against the tier tables of src/README.md and the includes of its
# files.
function(folder_library target)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${target}: unknown arguments ${ARG_UNPARSED_ARGUMENTS}; "
      "list dependencies after PUBLIC (needed by headers) or PRIVATE (sources only)")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} ${ROLLING_LIBRARY_TYPE} ${sources} ${headers})
    target_link_libraries(${target} PUBLIC project_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # A program linked with a static library links what the library uses;
    # shared, the library must hand those on for the program's own uses of them.
    if(ROLLING_SHARED_LIBS)
      foreach(dependency ${ARG_PRIVATE})
        target_link_libraries(${target} INTERFACE $<LINK_ONLY:${dependency}>)
      endforeach()
    endif()
    use_unity_build(${target})
  else()
    if(ARG_PRIVATE)
      message(FATAL_ERROR "${target}: a library of headers only has no PRIVATE dependencies")
    endif()
    add_library(${target} INTERFACE ${headers})
    target_link_libraries(${target} INTERFACE project_options ${ARG_PUBLIC})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN ARG_PUBLIC " " public)
  list(JOIN ARG_PRIVATE " " private)
  set_property(GLOBAL APPEND PROPERTY ROLLING_LIBRARIES "${target} ${folder} PUBLIC ${public} PRIVATE ${private}")
endfunction()

# game_library(<subsystem> [PUBLIC <targets>...] [PRIVATE <targets>...]):
# the library game_<subsystem> of a folder under src/ (a subfolder names it
# with an underscore: services/bridge is game_services_bridge), made by
# folder_library. The game links the engine's parts, never a backend. Where
# each library sits, and so what it may list, is the tier table in
# src/README.md.
function(game_library name)
  folder_library(game_${name} ${ARGN})
endfunction()

# Writes the libraries recorded by folder_library, one line each
# ("<target> <folder> PUBLIC <deps...> PRIVATE <deps...>"), for the layering
# test.
function(write_library_manifest file)
  get_property(lines GLOBAL PROPERTY ROLLING_LIBRARIES)
  list(JOIN lines "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()

# The seed of the shuffled whole-program runs (add_shuffled_test). Fixed, so
# a failing order comes back; GoogleTest prints it at the start of the run.
set(ROLLING_TEST_SHUFFLE_SEED 1 CACHE STRING "Seed of the shuffled whole-program test runs (not 0)")

# add_shuffled_test(<target>): a CTest test <target>_shuffled that runs every
# test of a GoogleTest program in one process, in an order shuffled by
# ROLLING_TEST_SHUFFLE_SEED. CTest runs each test on its own too, which shows
# that it passes alone; this run shows that it passes after the others, so a
# test that reads what another left behind fails here.
function(add_shuffled_test target)
  add_test(NAME ${target}_shuffled
    COMMAND ${target} --gtest_shuffle --gtest_random_seed=${ROLLING_TEST_SHUFFLE_SEED}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  # The whole program in one process: as long as all its tests together. A
  # first run keeps no timings yet: the cost starts it before the single
  # tests, so that the longest (the content's, about a minute) ends no run last.
  set_tests_properties(${target}_shuffled PROPERTIES ENVIRONMENT "ROLLING_TESTING=1" TIMEOUT 900 COST 30)
endfunction()

# project_test(<name> [DEPS <targets>...]): one test executable made of the
# *Test.cpp files of this folder, registered with CTest test by test, and
# once whole with its tests shuffled (add_shuffled_test).
function(project_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  # The files and folders of ROLLING_TESTS_ALONE (tests/CMakeLists.txt) stay
  # out of the batches.
  foreach(source ${sources})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    get_filename_component(folder ${path} DIRECTORY)
    if(path IN_LIST ROLLING_TESTS_ALONE OR folder IN_LIST ROLLING_TESTS_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_link_libraries(test_${name} PRIVATE project_options test_support ${ARG_DEPS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  # The common headers, precompiled once for every test program (tests/).
  target_precompile_headers(test_${name} REUSE_FROM test_pch)
  use_unity_build(test_${name} ${ROLLING_TEST_UNITY_BATCH_SIZE})
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "ROLLING_TESTING=1")
  add_shuffled_test(test_${name})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# so a new subsystem folder needs no edit in its parent.
function(add_all_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# collect_libraries(<folder> <out>): the libraries (static or shared) defined
# under the folder and its subfolders (the fuzz targets left out).
function(collect_libraries folder out)
  # A function sees its caller's variables: start from an empty list.
  set(found "")
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(kind MATCHES "^(STATIC|SHARED)_LIBRARY$" AND NOT target MATCHES "^fuzz_")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    collect_libraries(${child} child_found)
    list(APPEND found ${child_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# link_whole_libraries(<target> <folder>...): links the target with every
# library defined under the folders, each static one whole. Component types are
# registered by static initialisers in the file that defines them, which a
# plain link drops when nothing else in that file is used: a type that only
# content names (a template's component) would then be unknown. The
# libraries are also linked normally, for their own dependencies.
function(link_whole_libraries target)
  set(libraries)
  foreach(folder ${ARGN})
    collect_libraries(${folder} found)
    list(APPEND libraries ${found})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  target_link_libraries(${target} PRIVATE ${libraries})
  # A shared library is loaded whole, registrations and all.
  if(ROLLING_SHARED_LIBS)
    return()
  endif()
  set(whole_archives)
  foreach(library ${libraries})
    list(APPEND whole_archives $<TARGET_FILE:${library}>)
  endforeach()
  target_link_options(${target} PRIVATE LINKER:--whole-archive ${whole_archives} LINKER:--no-whole-archive)
endfunction()
