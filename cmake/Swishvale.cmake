# The target compiles the common headers (cmake/Precompiled.h, and any further headers given)
# once, ahead of its sources.
function(swishvale_precompile target)
  target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/Precompiled.h" ${ARGN})
endfunction()

# One shared library per top folder, built from every .cpp below it. Shared, so that every
# object file is in (a file that only registers itself is kept) and a change relinks one
# library instead of every test program.
function(swishvale_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  if(sources)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    swishvale_precompile(${name})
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
      add_library(${folder} SHARED ${sources})
      target_include_directories(${folder} PUBLIC "${CMAKE_SOURCE_DIR}")
      target_link_libraries(${folder} PUBLIC platform)
      swishvale_precompile(${folder})
      list(APPEND members ${folder})
    endif()
  endforeach()
  # Each library's references into the others are resolved through the program: it must
  # load every game library, even one it calls nothing of itself (an optimised build inlines
  # most calls, and the linker would otherwise leave such a library out).
  target_link_options(swishvale_game INTERFACE "LINKER:--no-as-needed")
  target_link_libraries(swishvale_game INTERFACE ${members} platform)
  set(SWISHVALE_GAME_MEMBERS ${members} PARENT_SCOPE)
endfunction()

# The seed of the shuffled CTest runs: fixed, so a failure found there repeats.
set(SWISHVALE_SHUFFLE_SEED 2026)

# Registers a test program's group with CTest twice: in the order the tests are written, and
# shuffled (label "shuffled"), which shows that no result depends on the order. Further
# arguments go to both runs.
function(swishvale_add_test_group name program)
  add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 ${ARGN})
  add_test(NAME ${name}_shuffled
           COMMAND ${program} --gtest_brief=1 --gtest_shuffle --gtest_random_seed=${SWISHVALE_SHUFFLE_SEED} ${ARGN})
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
  swishvale_precompile(${folder}_tests <gtest/gtest.h>)
  target_include_directories(${folder}_tests PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  swishvale_add_test_group(${folder} $<TARGET_FILE:${folder}_tests>)
  set_tests_properties(${folder} ${folder}_shuffled PROPERTIES
    ENVIRONMENT "SWISHVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
