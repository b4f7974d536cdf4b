# The window test needs a display. Machines without one (CI) run it under a virtual X server
# when xvfb-run is installed; the environment variable makes it fail, not skip, when the
# window does not open there. Two xvfb-run -a started together can pick the same display
# number, so the window tests take turns, and a run that reached no display is tried again
# (cmake/with-virtual-display.sh). Included from tests/CMakeLists.txt after the platform tests.
find_program(SWISHVALE_XVFB_RUN xvfb-run)
set(SWISHVALE_WITH_DISPLAY "${CMAKE_SOURCE_DIR}/cmake/with-virtual-display.sh")
if(SWISHVALE_XVFB_RUN AND TARGET platform_tests)
  add_test(NAME platform_window
           COMMAND ${SWISHVALE_WITH_DISPLAY} --
                   $<TARGET_FILE:platform_tests> --gtest_brief=1 --gtest_filter=WindowTest.*)
  set_tests_properties(platform_window PROPERTIES
    ENVIRONMENT "SWISHVALE_REQUIRE_DISPLAY=1;SWISHVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 120 RESOURCE_LOCK virtual_display)
endif()

# The game itself in its window, clicked through the X server. The screen is large enough for
# the 1280x720 window.
if(SWISHVALE_XVFB_RUN AND TARGET main_tests)
  add_test(NAME main_window
           COMMAND ${SWISHVALE_WITH_DISPLAY} -s "-screen 0 1920x1080x24" --
                   $<TARGET_FILE:main_tests> --gtest_brief=1 --gtest_filter=WindowProcessTest.*)
  set_tests_properties(main_window PROPERTIES ENVIRONMENT "SWISHVALE_REQUIRE_DISPLAY=1" TIMEOUT 300
                       RESOURCE_LOCK virtual_display LABELS process)
endif()
