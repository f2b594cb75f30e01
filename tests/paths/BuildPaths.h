#pragma once
// Where the build put the program, its data and the test fixtures. Each
// program or file is there only once the targets it comes from are built:
// a test or benchmark that reads one depends on them.
namespace BuildPaths {

const char* ProgramDir();      // the program folder: the program and the data it ships
const char* DefaultDataDir();  // the default data files (the program folder)
const char* ProgramExe();      // the program
const char* ProgramHelp();     // the help file the build ships
const char* ProgramRelated();  // the related-items file the build ships
const char* RadiosimExe();     // the simulated radio as a program
const char* EmptyFrameExe();   // the benchmark's empty frame program
const char* HelpFixture();     // the tests' own small help file
const char* HelpData();        // the help sources in the source folder
const char* BinaryDir();       // the build folder
const char* SourceDir();       // the source folder
const char* CmakeCommand();    // the cmake that configured the build

}  // namespace BuildPaths
