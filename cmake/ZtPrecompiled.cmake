# Precompiled headers of the libraries. A window library's source spends a
# good part of its compile time parsing the headers of wxWidgets and the
# standard library; a precompiled header pays that once per kind of library.
# Compiling with one is not free either: GCC maps the whole header file and
# faults in what it touches, a second or more for the window header, so the
# window libraries gain most (a sixth of their compile time) and the
# window-free ones a little. The test programs compile their sources in one
# batch each (ZtTesting.cmake); the window test programs have a header of
# their own, built under their flags (unoptimised) with GoogleTest's headers
# added: a window test program's batch compiles 2 to 3.5 processor seconds
# (15-25%) faster with it, the header costs 20 s once per build. The
# window-free test programs gained nothing from one (a batch took a second
# less or more), so they have none.
#
# zt_precompile_test(<target>)
# A window test program compiles with the window test programs' header.
#
# zt_precompile(<target> LIBRARY)
# <target> compiles with the precompiled header of its kind, by what it may
# see of wxWidgets: nothing, the base and XML libraries, or the windows. One
# small object library per kind builds each header once; every library of
# that kind reuses it, since the header is only valid under the same flags
# and definitions.
#
# A window-free library's header holds only the standard library, so the
# guards against wx headers (zt_forbid_wx, zt_forbid_wx_windows) still see
# every wx header a source includes.
#
# clang-check.sh builds without precompiled headers
# (CMAKE_DISABLE_PRECOMPILE_HEADERS): it checks that each source compiles
# alone, with the headers it includes itself.

set(ZT_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream>
    <string> <string_view> <thread> <utility> <vector>)
# The display libraries' headers the window sources use most; wx/wx.h brings
# the common controls, sizers, dialogs and the application.
set(ZT_PCH_WX
    <wx/wx.h> <wx/display.h> <wx/grid.h> <wx/notebook.h> <wx/weakref.h> <wx/modalhook.h>
    <wx/dcbuffer.h> <wx/clipbrd.h> <wx/html/htmlwin.h> <wx/uiaction.h>)

# Puts into <out> what <target> sees of wxWidgets through its links: "wx",
# "wxbase" or "none". Only usage requirements count: a static library's
# private links ($<LINK_ONLY:...>) give its users no include path.
function(_zt_wx_kind out target)
  set(queue)
  get_target_property(direct ${target} LINK_LIBRARIES)
  if(direct)
    list(APPEND queue ${direct})
  endif()
  set(seen)
  set(kind none)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST seen OR lib MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET "${lib}")
      continue()
    endif()
    list(APPEND seen "${lib}")
    if(lib STREQUAL "zt_wx")
      set(kind wx)
      break()
    elseif(lib STREQUAL "zt_wxbase")
      set(kind wxbase)
    endif()
    get_target_property(iface ${lib} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND queue ${iface})
    endif()
  endwhile()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The object library that builds the header of a kind, made on first use.
function(_zt_pch_owner out wx)
  set(owner zt_pch_lib_${wx})
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/Empty.cpp")
    set(headers ${ZT_PCH_STD})
    if(wx STREQUAL "wx")
      list(APPEND headers ${ZT_PCH_WX})
      target_link_libraries(${owner} PRIVATE zt_wx)
    elseif(wx STREQUAL "wxbase")
      target_link_libraries(${owner} PRIVATE zt_wxbase)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
    _zt_pch_ccache(${owner})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

# ccache finds a precompiled header in direct mode through -include (which
# CMake uses) and in preprocessor mode through -fpch-preprocess; the
# launcher's sloppiness settings do the rest (top-level CMakeLists.txt).
function(_zt_pch_ccache target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

function(zt_precompile_test target)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _zt_wx_kind(wx ${target})
  if(NOT wx STREQUAL "wx")
    return()
  endif()
  # The object library that builds the header, made on first use.
  set(owner zt_pch_test_wx)
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/Empty.cpp")
    target_link_libraries(${owner} PRIVATE zt_wx GTest::gtest GTest::gmock)
    zt_test_compile_options(${owner})
    target_precompile_headers(${owner} PRIVATE ${ZT_PCH_STD} ${ZT_PCH_WX} <gtest/gtest.h> <gmock/gmock.h>)
    _zt_pch_ccache(${owner})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
  _zt_pch_ccache(${target})
endfunction()

function(zt_precompile target role)
  if(NOT role STREQUAL "LIBRARY")
    message(FATAL_ERROR "zt_precompile: only libraries have a precompiled header")
  endif()
  # Every library comes here once its sources are known.
  zt_batch_library(${target})
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _zt_wx_kind(wx ${target})
  _zt_pch_owner(owner ${wx})
  target_precompile_headers(${target} REUSE_FROM ${owner})
  _zt_pch_ccache(${target})
endfunction()
