# zt_add_test_suite(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [COST s] [GUI])
# One GoogleTest executable per test folder; every test is registered with
# CTest. GUI suites get the label "gui"; the others "core" so that the
# sanitizer build can run only the GUI-free tests (ctest -L core).
# Every run of a GUI suite gets a display server of its own
# (scripts/own-display.sh), so keyboard focus never goes to another program.
function(zt_add_test_suite)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zt_build_paths GTest::gtest GTest::gmock GTest::gtest_main)
  # The test programs' own code is compiled without optimisation. Their time
  # goes to the program's libraries, which keep the build type's, and to
  # their waits; optimising their many test bodies took a fifth of their
  # compile time, and they are two thirds of the build.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${T_NAME} PRIVATE -O0)
  endif()
  if(T_GUI)
    set(label gui)
    set_target_properties(${T_NAME} PROPERTIES
      CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/own-display.sh")
  else()
    set(label core)
  endif()
  # CTest starts the tests of the highest cost first; a build that has not
  # run its tests yet knows only this figure, so long tests are given one
  # and do not start last.
  if(NOT T_COST)
    set(T_COST 0)
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
    PROPERTIES LABELS "${label};${T_LABELS}" TIMEOUT ${T_TIMEOUT} COST ${T_COST}
    DISCOVERY_TIMEOUT 60)
endfunction()
