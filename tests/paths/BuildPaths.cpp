/*
 * Gives the build's locations to tests as plain C strings fixed at compile time, from ZT_ macros;
 * ProgramDir and DefaultDataDir return the same folder.
 */
#include "BuildPaths.h"

namespace BuildPaths {

const char* ProgramDir() { return ZT_PROGRAM_DIR; }
const char* DefaultDataDir() { return ZT_PROGRAM_DIR; }
const char* ProgramExe() { return ZT_PROGRAM_EXE; }
// The compiler joins adjacent literals, so ZT_PROGRAM_DIR must expand to a quoted string.
const char* ProgramHelp() { return ZT_PROGRAM_DIR "/PardexWIN.chm"; }
const char* ProgramRelated() { return ZT_PROGRAM_DIR "/Pardex_USA.xml"; }
const char* RadiosimExe() { return ZT_RADIOSIM_EXE; }
const char* EmptyFrameExe() { return ZT_EMPTY_FRAME_EXE; }
const char* HelpFixture() { return ZT_BINARY_DIR "/tests/help/helpfile/PardexWIN.chm"; }
const char* HelpData() { return ZT_SOURCE_DIR "/data/help"; }
const char* BinaryDir() { return ZT_BINARY_DIR; }
const char* SourceDir() { return ZT_SOURCE_DIR; }
const char* CmakeCommand() { return ZT_CMAKE_COMMAND; }

}  // namespace BuildPaths
