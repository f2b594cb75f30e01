# Sources compiled in batches: one compile includes several sources, so the
# headers they share (the standard library, wxWidgets, GoogleTest) are parsed
# and their inline code compiled and optimised once per batch, not once per
# source. The test programs batch their sources (ZtTesting.cmake), and so do
# the libraries (zt_batch_library). clang-check.sh turns both off so that
# clang checks every source alone, with the headers it includes itself.

option(ZT_UNITY_LIBRARIES "Compile the libraries' sources in batches" ON)
set(ZT_UNITY_LIBRARIES_BATCH 8 CACHE STRING "Library sources compiled together in one batch")
# Library sources compiled alone: each keeps helpers or tables in an
# anonymous namespace under the same name as another source of its library
# (Wx, Utf8, a page's H, D and kRules), which one batch cannot hold twice.
set(ZT_UNITY_ALONE
    src/image/Frequency.cpp
    src/serial/ui/RadioProgressDlg.cpp
    src/ui/FieldEdit.cpp src/ui/ScreenTranslation.cpp src/ui/UiUtil.cpp
    src/channel/ChannelPopups.cpp src/channel/GroupAllocationDlg.cpp
    src/settings/FrontPanel.cpp src/settings/Hardware.cpp src/settings/KeyFunction.cpp
    src/settings/KeyFunctionTables.cpp src/settings/Miscellaneous.cpp src/settings/Password.cpp
    src/settings/PowerSaving.cpp src/settings/ScanSetting.cpp src/settings/Marketing.cpp
    src/ui/GridControl.cpp src/channel/GroupGrid.cpp src/tone/FiveToneTableDlg.cpp
    src/signalling/DtmfDialing.cpp src/signalling/DtmfPage.cpp src/signalling/FleetLinkAni.cpp
    src/signalling/Mdc1200Settings.cpp src/app/MainFrameCommands.cpp
    # The application class, which calls wxGetApp() (defined by main.cpp):
    # the test programs link their libraries' objects only as far as they use
    # them, and none uses this one.
    src/app/PardexApp.cpp)

# Writes the batches of <target>'s sources, <batch> sources each, and puts
# the names of the batch files into <out>. The batches include their sources
# by the path under the source folder (found through -iquote there), not by
# an absolute path as CMake's UNITY_BUILD does: a batch's text is then the
# same in every clone, and with ccache's base folder a clone in another
# folder hits the cache in direct mode, without preprocessing each batch anew.
# A source that includes Xlib undefines its macros at its end
# (tests/ui/XlibMacrosEnd.h), and a second one in the same batch would find
# Xlib already included and its macros gone: it starts a new batch.
function(_zt_unity_sources target out batch)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity")
  set(units)
  set(content "")
  set(count 0)
  set(index 0)
  set(xlib 0)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    file(STRINGS "${abs}" uses_xlib REGEX "XlibMacrosEnd\\.h" LIMIT_COUNT 1)
    if(count EQUAL batch OR (uses_xlib AND xlib))
      # Written only when the text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT "${dir}/unity_${index}.cpp" CONTENT "${content}" @ONLY)
      list(APPEND units "${dir}/unity_${index}.cpp")
      math(EXPR index "${index} + 1")
      set(content "")
      set(count 0)
      set(xlib 0)
    endif()
    if(uses_xlib)
      set(xlib 1)
    endif()
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(count GREATER 0)
    file(CONFIGURE OUTPUT "${dir}/unity_${index}.cpp" CONTENT "${content}" @ONLY)
    list(APPEND units "${dir}/unity_${index}.cpp")
  endif()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# The compile flags of a target whose sources are batched.
function(_zt_batch_options target)
  target_compile_options(${target} PRIVATE "SHELL:-iquote ${PROJECT_SOURCE_DIR}")
  # g++ takes the sources a batch includes for headers and warns of every
  # class that uses a type of an anonymous namespace; each such class is
  # still defined in one object only, as without the batches.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# zt_batch_library(<target>)
# Compiles the library's .cpp sources of the source folder in batches, in
# place of the sources themselves (another target of the folder may still
# compile one of them alone). A source with flags of its own, or listed in
# ZT_UNITY_ALONE, is compiled alone.
function(zt_batch_library target)
  if(NOT ZT_UNITY_LIBRARIES)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched)
  set(alone)
  foreach(src IN LISTS sources)
    get_filename_component(abs "${src}" ABSOLUTE)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    if(NOT src MATCHES "\\.cpp$" OR rel MATCHES "^\\.\\./" OR rel STREQUAL "cmake/Empty.cpp"
       OR rel IN_LIST ZT_UNITY_ALONE)
      list(APPEND alone "${src}")
      continue()
    endif()
    set(own)
    foreach(prop COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES GENERATED)
      get_source_file_property(value "${src}" ${prop})
      if(value)
        set(own 1)
      endif()
    endforeach()
    if(own)
      list(APPEND alone "${src}")
    else()
      list(APPEND batched "${src}")
    endif()
  endforeach()
  list(LENGTH batched n)
  if(n LESS 2)
    return()
  endif()
  _zt_unity_sources(${target} units ${ZT_UNITY_LIBRARIES_BATCH} ${batched})
  set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${units})
  _zt_batch_options(${target})
endfunction()
