# zt_add_test_suite(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [COST s] [SHARDS n] [GUI])
# One GoogleTest executable per test folder. GUI suites get the label "gui";
# the others "core" so that the sanitizer build can run only the GUI-free
# tests (ctest -L core).
# A program runs its tests in SHARDS parts (default 1), each a CTest test
# named <name>/<part> that runs a share of the tests one after another in
# one process: on a busy two-processor machine, starting and ending a
# program for each test took most of the tests' time, the sanitizer build's
# most of all. A window test program's part runs on a display server of its
# own (scripts/own-display.sh), so keyboard focus never goes to another
# program; tests/ui/WxTestApp.cpp fails a program whose test leaves a window
# on the screen. One test alone:
#   build/tests/<name> --gtest_filter=Suite.Test
#   scripts/own-display.sh build/tests/<name> --gtest_filter=Suite.Test

# A test source spends most of its compile time in the headers of GoogleTest
# and wxWidgets; compiled in batches (cmake/ZtBatches.cmake), a program pays
# them once per batch. clang-check.sh turns this off so that clang checks
# every source alone.
# A batch pays most of its time for those headers and the inline code they
# bring, whatever it holds: with one batch per program (the largest has 26
# sources) instead of batches of eight, the test programs of a cold build on
# two processors took 289 processor seconds instead of 454, and the
# processors still have the other programs and libraries to work on.
option(ZT_UNITY_TESTS "Compile the test programs' sources in batches" ON)
set(ZT_UNITY_TESTS_BATCH 32 CACHE STRING "Test sources compiled together in one batch")

# The compile flags of every test program.
function(zt_test_compile_options target)
  if(ZT_UNITY_TESTS)
    _zt_batch_options(${target})
  endif()
  # The test programs' own code is compiled without optimisation. Their time
  # goes to the program's libraries, which keep the build type's, and to
  # their waits; optimising their many test bodies took a fifth of their
  # compile time, and they are two thirds of the build.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(zt_add_test_suite)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;COST;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(ZT_UNITY_TESTS)
    _zt_unity_sources(${T_NAME} units ${ZT_UNITY_TESTS_BATCH} ${T_SOURCES})
    add_executable(${T_NAME} ${units})
    # The sources stay in the target for IDEs; the batches compile them.
    target_sources(${T_NAME} PRIVATE ${T_SOURCES})
    set_source_files_properties(${T_SOURCES} TARGET_DIRECTORY ${T_NAME} PROPERTIES HEADER_FILE_ONLY ON)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zt_build_paths GTest::gtest GTest::gmock GTest::gtest_main)
  zt_test_compile_options(${T_NAME})
  if(T_GUI)
    set(label gui)
    # The display's keyboard controls, set and checked by tests/ui/WxTestApp.cpp,
    # and another client's hold on the pointer (tests/ui/PointerHold.h).
    if(NOT TARGET zt_test_display)
      find_package(X11 REQUIRED)
      add_library(zt_test_display STATIC "${PROJECT_SOURCE_DIR}/tests/ui/DisplayKeyboard.cpp"
                                         "${PROJECT_SOURCE_DIR}/tests/ui/PointerHold.cpp")
      target_link_libraries(zt_test_display PRIVATE X11::X11 X11::Xi)
    endif()
    target_link_libraries(${T_NAME} PRIVATE zt_test_display)
    # tests/ui/WxTestApp.cpp takes pixman's calls of a wrong rectangle before
    # pixman does: the program's copy must be in its dynamic symbol table,
    # whether or not the link put it there for the libraries under GTK.
    target_link_options(${T_NAME} PRIVATE "LINKER:--export-dynamic-symbol=pixman_region32_init_rect")
    set(command "${PROJECT_SOURCE_DIR}/scripts/own-display.sh" $<TARGET_FILE:${T_NAME}>)
    set(least_timeout 1800)
  else()
    set(label core)
    set(command ${T_NAME})
    set(least_timeout 600)
  endif()
  # After every link: whether the program has the window tests' precompiled
  # header follows what it may see of wxWidgets.
  zt_precompile_test(${T_NAME})
  # CTest starts the tests of the highest cost first; a build that has not
  # run its tests yet knows only this figure, so long tests are given one
  # and do not start last.
  if(NOT T_COST)
    set(T_COST 0)
  endif()
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  # GoogleTest deals the tests out to the parts in turn. A part holds many
  # tests, so its time limit is generous; a test that hangs is still
  # stopped, and the part's output names it.
  set(part_timeout ${T_TIMEOUT})
  if(part_timeout LESS least_timeout)
    set(part_timeout ${least_timeout})
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(part RANGE ${last})
    add_test(NAME ${T_NAME}/${part} COMMAND ${command}
             WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    set_tests_properties(${T_NAME}/${part} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${part}"
      LABELS "${label};${T_LABELS}" TIMEOUT ${part_timeout} COST ${T_COST})
  endforeach()
endfunction()
