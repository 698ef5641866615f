#pragma once
// One run of the archiver as its command line gives it:
//   JAR32.EXE command archive [selection...] [switches...]
// Switches may stand anywhere after the command; the configuration file's
// switches for the command come first.
#include <string>
#include <vector>

#include "tools/jar32/switches.h"

namespace jar {

struct Request {
    std::string command;
    std::string archive;                 // used as given: no extension is added
    std::vector<std::string> arguments;  // the words after the archive that are no switches
    Options options;
};

// words: the program's argv without the program name, at least one word.
// Throws JarError BadParameters for a missing archive or an unknown switch.
Request ParseRequest(const std::vector<std::string>& words);

}  // namespace jar
