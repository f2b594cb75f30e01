# How a folder declares its window-free part, and the guards that keep it so.
#
# Every folder of src/ that has windows builds two libraries with
# zt_add_split_library: <name>_core from the sources its CMakeLists lists as
# window-free, and <name> from every other source of the folder. The folders
# without any window (image, serial, alignment) are window-free as a whole;
# serial and alignment keep their windows in ui/ beside them. Every
# window-free library carries a build-time guard: a wxWidgets header it may
# not use stops the compile (zt_forbid_wx, zt_forbid_wx_windows).
#
# zt_split_window_free(<free var> <wx var> FILES <files...> [WX_BOUND <files...>])
# (used for the tests only: which test files build without the windows)
#
# A file needs wx when it includes a <wx/...> header of the window libraries
# (anything but the base and XML headers listed below), or includes a project
# header that needs wx, or includes a project header whose source file (the
# .cpp of the same name beside it) needs wx: that file calls code that only
# the wx library holds. Quoted includes are looked up beside the including
# file, then in src/ and tests/. WX_BOUND names further files to keep with the
# wx files.

# wxWidgets headers of the base and XML libraries (no display): allowed in
# the window-free libraries, which link zt_wxbase.
set(ZT_WX_BASE_HEADERS
    wx/arrstr.h wx/datetime.h wx/dir.h wx/ffile.h wx/file.h wx/filefn.h wx/filename.h wx/log.h
    wx/mstream.h wx/sstream.h wx/stdpaths.h wx/stream.h wx/strconv.h wx/string.h wx/textfile.h
    wx/thread.h wx/tokenzr.h wx/wfstream.h wx/xml/xml.h)

# Project headers (under src/) of classes that keep some members in a window
# file beside a window-free .cpp of the header's name (PrintableWindow.cpp,
# HtmlPrinterWindow.cpp): the scan cannot see those members, so these headers
# count as needing wx.
set(ZT_WX_SPLIT_CLASS_HEADERS ui/PrintableScreen.h ui/HtmlPrinter.h)

function(_zt_scan_includes file)
  get_property(done GLOBAL PROPERTY "ZT_SCANNED_${file}" SET)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY "ZT_SCANNED_${file}" TRUE)
  set_property(GLOBAL APPEND PROPERTY ZT_SCANNED_FILES "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(wx FALSE)
  foreach(h IN LISTS ZT_WX_SPLIT_CLASS_HEADERS)
    if(file STREQUAL "${PROJECT_SOURCE_DIR}/src/${h}")
      set(wx TRUE)
    endif()
  endforeach()
  set(deps)
  get_filename_component(dir "${file}" DIRECTORY)
  foreach(line IN LISTS lines)
    if(line MATCHES "<(wx/[^>]+)>")
      if(NOT CMAKE_MATCH_1 IN_LIST ZT_WX_BASE_HEADERS)
        set(wx TRUE)
      endif()
    elseif(line MATCHES "\"([^\"]+)\"")
      set(name "${CMAKE_MATCH_1}")
      foreach(base "${dir}" "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
        if(EXISTS "${base}/${name}" AND NOT IS_DIRECTORY "${base}/${name}")
          get_filename_component(found "${base}/${name}" ABSOLUTE)
          list(APPEND deps "${found}")
          get_filename_component(stem "${found}" NAME_WE)
          get_filename_component(hdir "${found}" DIRECTORY)
          if(EXISTS "${hdir}/${stem}.cpp" AND NOT "${hdir}/${stem}.cpp" STREQUAL "${file}")
            list(APPEND deps "${hdir}/${stem}.cpp")
          endif()
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "ZT_WX_${file}" ${wx})
  set_property(GLOBAL PROPERTY "ZT_DEPS_${file}" "${deps}")
  foreach(d IN LISTS deps)
    _zt_scan_includes("${d}")
  endforeach()
endfunction()

# Spreads "needs wx" along the include and call edges until nothing changes.
function(_zt_propagate_wx)
  get_property(all GLOBAL PROPERTY ZT_SCANNED_FILES)
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(f IN LISTS all)
      get_property(wx GLOBAL PROPERTY "ZT_WX_${f}")
      if(wx)
        continue()
      endif()
      get_property(deps GLOBAL PROPERTY "ZT_DEPS_${f}")
      foreach(d IN LISTS deps)
        get_property(dwx GLOBAL PROPERTY "ZT_WX_${d}")
        if(dwx)
          set_property(GLOBAL PROPERTY "ZT_WX_${f}" TRUE)
          set(changed TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()

function(zt_split_window_free free_var wx_var)
  cmake_parse_arguments(S "" "" "FILES;WX_BOUND" ${ARGN})
  foreach(f IN LISTS S_FILES)
    get_filename_component(abs "${f}" ABSOLUTE)
    _zt_scan_includes("${abs}")
    get_filename_component(name "${f}" NAME)
    if(name IN_LIST S_WX_BOUND)
      set_property(GLOBAL PROPERTY "ZT_WX_${abs}" TRUE)
    endif()
  endforeach()
  _zt_propagate_wx()
  set(free)
  set(wx)
  foreach(f IN LISTS S_FILES)
    get_filename_component(abs "${f}" ABSOLUTE)
    get_property(needs GLOBAL PROPERTY "ZT_WX_${abs}")
    if(needs)
      list(APPEND wx "${abs}")
    else()
      list(APPEND free "${abs}")
    endif()
  endforeach()
  set(${free_var} ${free} PARENT_SCOPE)
  set(${wx_var} ${wx} PARENT_SCOPE)
endfunction()

# Build-time guard of a library that may not use wxWidgets at all: it may
# not link zt_wx or zt_wxbase, and any wx header it includes, whatever brought
# the wx include path in, stops the compile with an error (cmake/nowx holds
# a wx/defs.h that every wx header reaches first).
function(zt_forbid_wx target)
  target_include_directories(${target} BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/cmake/nowx")
  zt_forbid_window_libs(${target} zt_wxbase)
endfunction()

# Build-time guard of a window-free library that uses wxWidgets' base and XML
# libraries: it may not link zt_wx, and any header of the display libraries
# stops the compile (cmake/nowxgui holds the two headers all of them reach).
function(zt_forbid_wx_windows target)
  target_include_directories(${target} BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/cmake/nowxgui")
  zt_forbid_window_libs(${target})
endfunction()

# Configure-time guard of a window-free library: it may not link the window
# libraries (zt_wx), nor any of `extra`.
function(zt_forbid_window_libs target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib zt_wx ${ARGN})
    if(libs AND lib IN_LIST libs)
      message(FATAL_ERROR "${target} must not depend on ${lib}")
    endif()
  endforeach()
endfunction()

# zt_add_split_library(NAME <name> CORE <files...> [WX_BASE] [NOT_LIBRARY <files...>]
#                      CORE_LIBS ... WX_LIBS ...)
# <name>_core: the window-free sources listed in CORE (file names in this
# folder), built always; with WX_BASE it links wxWidgets' base and XML
# libraries (zt_wxbase) and is guarded against window headers, else it is
# guarded against any wx header. <name>: every other source of the folder but
# those of NOT_LIBRARY, built only with the windows, linking <name>_core.
function(zt_add_split_library)
  cmake_parse_arguments(L "WX_BASE" "NAME" "CORE;NOT_LIBRARY;CORE_LIBS;WX_LIBS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(core)
  foreach(f IN LISTS L_CORE)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
    if(NOT path IN_LIST all)
      message(FATAL_ERROR "${L_NAME}_core lists ${f}, which is not a source of ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    list(APPEND core "${path}")
  endforeach()
  set(wx ${all})
  foreach(f IN LISTS core L_NOT_LIBRARY)
    get_filename_component(path "${f}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(REMOVE_ITEM wx "${path}")
  endforeach()
  set(name ${L_NAME}_core)
  add_library(${name} STATIC ${core})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(L_WX_BASE)
    target_link_libraries(${name} PUBLIC ${L_CORE_LIBS} zt_wxbase)
    zt_forbid_wx_windows(${name})
  else()
    target_link_libraries(${name} PUBLIC ${L_CORE_LIBS})
    zt_forbid_wx(${name})
  endif()
  zt_precompile(${name} LIBRARY)
  if(ZT_BUILD_GUI)
    if(wx)
      add_library(${L_NAME} STATIC ${wx})
    else()
      add_library(${L_NAME} STATIC "${PROJECT_SOURCE_DIR}/cmake/Empty.cpp")
    endif()
    target_include_directories(${L_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${L_NAME} PUBLIC ${name} ${L_WX_LIBS} zt_wx)
    zt_precompile(${L_NAME} LIBRARY)
  endif()
endfunction()

# zt_window_free_tests(<files var> <lib var> <lib>)
# The GUI-free tests of a window folder: with the windows built, all of them
# against <lib>; without, only the window-free ones against <lib>_core.
function(zt_window_free_tests files_var lib_var lib)
  if(ZT_BUILD_GUI)
    set(${lib_var} ${lib} PARENT_SCOPE)
  else()
    zt_split_window_free(free wx FILES ${${files_var}})
    set(${files_var} ${free} PARENT_SCOPE)
    set(${lib_var} ${lib}_core PARENT_SCOPE)
  endif()
endfunction()
