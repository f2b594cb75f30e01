# cmake -DIN=<compile_commands.json> -DOUT=<file> -P SyntaxOnlyCommands.cmake
# Writes one shell command a line: each source of the compilation database
# once (a source built into several targets is checked once), compiled for
# syntax only with every warning an error.
cmake_minimum_required(VERSION 3.20)
file(READ "${IN}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(seen)
set(lines "")
foreach(i RANGE ${last})
  string(JSON source GET "${json}" ${i} file)
  if(source IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${source}")
  string(JSON command GET "${json}" ${i} command)
  string(REGEX REPLACE " -o [^ ]+" "" command "${command}")
  string(APPEND lines "${command} -fsyntax-only -Werror\n")
endforeach()
file(WRITE "${OUT}" "${lines}")
