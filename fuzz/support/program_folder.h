#pragma once
// The setting a main window is created in for fuzzing: the program's folder is
// the scratch folder with the logo bitmap in it (so no first-run search starts),
// message boxes answer their default without a word, and the splash window's
// pause is not slept.
#include <string>

namespace fuzz {

// Prepares the setting once; gives the program folder with its trailing "/".
// programName is the running program's file name inside that folder.
const std::string& ProgramFolder(const std::string& programName);

}  // namespace fuzz
