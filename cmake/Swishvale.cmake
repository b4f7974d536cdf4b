# The common headers (cmake/Precompiled.h, and any further headers given) compiled once, ahead
# of the target's sources. Each precompiled header weighs over a hundred megabytes: the
# libraries share the one of the platform layer, and the test programs the one of their test
# main (their compile switches are alike), instead of one each.
function(swishvale_precompile target)
  # Named as the source root's include path finds it, so that the generated header is the same
  # text in every clone and the compiler cache serves them all.
  target_precompile_headers(${target} PRIVATE [["cmake/Precompiled.h"]] ${ARGN})
endfunction()

function(swishvale_share_precompiled target owner)
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# A shared library whose sources see no "<library>_EXPORTS" macro (nothing here reads it), so
# that every library compiles with the same switches as the one whose header they share.
function(swishvale_shared_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# One shared library per top folder, built from every .cpp below it. Shared, so that every
# object file is in (a file that only registers itself is kept) and a change relinks one
# library instead of every test program.
function(swishvale_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  if(sources)
    swishvale_shared_library(${name} ${sources})
    if(name STREQUAL "platform")
      swishvale_precompile(${name})
    else()
      swishvale_share_precompiled(${name} platform)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# The game's libraries refer to each other (framework code reads the game's constants, the
# containers create feature managers): each is a shared library whose references into the
# others are resolved when a program loads them all through the interface target
# `swishvale_game`.
function(swishvale_game_libraries)
  add_library(swishvale_game INTERFACE)
  set(members "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    if(sources)
      swishvale_shared_library(${folder} ${sources})
      target_link_libraries(${folder} PUBLIC platform)
      swishvale_share_precompiled(${folder} platform)
      list(APPEND members ${folder})
    endif()
  endforeach()
  # Each library's references into the others are resolved through the program: it must
  # load every game library, even one it calls nothing of itself (an optimised build inlines
  # most calls, and the linker would otherwise leave such a library out).
  target_link_options(swishvale_game INTERFACE "LINKER:--no-as-needed")
  # Linked by alias: the library of debug/ is named "debug", which target_link_libraries alone
  # would read as the keyword that limits the next item to the Debug configuration.
  set(linked "")
  foreach(member IN LISTS members)
    add_library(swishvale::${member} ALIAS ${member})
    list(APPEND linked swishvale::${member})
  endforeach()
  target_link_libraries(swishvale_game INTERFACE ${linked} platform)
  set(SWISHVALE_GAME_MEMBERS ${members} PARENT_SCOPE)
endfunction()

# The seed of the shuffled CTest runs: fixed, so a failure found there repeats.
set(SWISHVALE_SHUFFLE_SEED 2026)

# Registers a test program's group with CTest twice: in the order the tests are written (label
# "ordered"), and shuffled (label "shuffled"), which shows that no result depends on the order.
# Further arguments go to both runs.
function(swishvale_add_test_group name program)
  add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 ${ARGN})
  add_test(NAME ${name}_shuffled
           COMMAND ${program} --gtest_brief=1 --gtest_shuffle --gtest_random_seed=${SWISHVALE_SHUFFLE_SEED} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS ordered)
  set_tests_properties(${name}_shuffled PROPERTIES LABELS shuffled)
endfunction()

# One GoogleTest executable per top folder, with the one test main (tests/TestMain.cpp, which
# puts every static back to a fresh process's before each test), registered with CTest.
function(swishvale_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  add_dependencies(unit_tests ${folder}_tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} swishvale_test_main)
  swishvale_share_precompiled(${folder}_tests swishvale_test_main)
  target_include_directories(${folder}_tests PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  swishvale_add_test_group(${folder} $<TARGET_FILE:${folder}_tests>)
  set(environment "SWISHVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(SWISHVALE_SANITIZE)
    # A local still written through a pointer after its function has returned is reported too.
    list(APPEND environment "ASAN_OPTIONS=detect_stack_use_after_return=1")
  endif()
  set_tests_properties(${folder} ${folder}_shuffled PROPERTIES ENVIRONMENT "${environment}")
endfunction()
