# zt_add_test_suite(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [COST s] [GUI])
# One GoogleTest executable per test folder; every test is registered with
# CTest. GUI suites get the label "gui"; the others "core" so that the
# sanitizer build can run only the GUI-free tests (ctest -L core).
# Every run of a GUI suite gets a display server of its own
# (scripts/own-display.sh), so keyboard focus never goes to another program.

# Test programs parse GoogleTest, the standard library and, in window tests,
# the toolkit's headers in every source: most of the build's time. They share
# one precompiled header of each kind. A header built without the toolkit's
# definitions cannot serve a source built with them, so a test program that
# reaches the toolkit through its libraries gets the kind built with them.
# g++ only: the clang check compiles for syntax alone, without building one.
include(CMakeDependentOption)
cmake_dependent_option(ZT_PRECOMPILE_TESTS "Precompiled headers for the test programs" ON
                       "CMAKE_CXX_COMPILER_ID STREQUAL GNU" OFF)

# The test programs' own code is compiled without optimisation: their time
# goes to the program's libraries, which keep the build type's, and to their
# waits, while optimising their many small test bodies took a fifth of their
# build. (g++ 12 also reports false bounds warnings about std::string in
# optimised test bodies once the standard headers come precompiled.)
function(zt_test_code_options target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(zt_test_pch name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT "${PROJECT_SOURCE_DIR}/cmake/Empty.cpp")
  zt_test_code_options(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARGN})
  set(headers <gtest/gtest.h> <gmock/gmock.h> <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream>
              <functional> <map> <memory> <optional> <set> <sstream> <string> <vector>)
  if(zt_wx IN_LIST ARGN)
    list(APPEND headers <wx/wx.h> <wx/grid.h> <wx/uiaction.h>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Whether the toolkit's definitions reach a target that links these
# libraries (through the libraries' usage requirements).
function(zt_reaches_wx out)
  set(queue ${ARGN})
  set(seen "")
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib MATCHES "^\\$<" OR lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib STREQUAL zt_wx OR lib STREQUAL zt_wxbase)
      set(found TRUE)
      break()
    endif()
    get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zt_add_test_suite)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  zt_test_code_options(${T_NAME})
  if(ZT_PRECOMPILE_TESTS)
    zt_reaches_wx(wx ${T_LIBS})
    if(T_GUI)
      zt_test_pch(zt_test_pch_gui zt_wx)
      target_precompile_headers(${T_NAME} REUSE_FROM zt_test_pch_gui)
    elseif(wx)
      zt_test_pch(zt_test_pch_wxbase zt_wxbase)
      target_precompile_headers(${T_NAME} REUSE_FROM zt_test_pch_wxbase)
    else()
      zt_test_pch(zt_test_pch_core)
      target_precompile_headers(${T_NAME} REUSE_FROM zt_test_pch_core)
    endif()
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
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
